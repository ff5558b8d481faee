/*
 * Replaces the global operator new and delete to tally, per thread, the allocations made and the
 * usable bytes held. A reset takes the current holding as the baseline of the peak.
 */
#include "allocations.h"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t allocations = 0;
thread_local std::size_t heldBytes = 0;
thread_local std::size_t mostHeldBytes = 0;
thread_local std::size_t heldFrom = 0;

void Release(void* memory) {
  // Blocks from another thread can outweigh this tally; stopping at zero keeps it from wrapping.
  heldBytes -= std::min(heldBytes, malloc_usable_size(memory));
  std::free(memory);
}

}  // namespace

std::size_t bench::Allocations() { return allocations; }

void bench::ResetMostHeldBytes() { mostHeldBytes = heldFrom = heldBytes; }

std::size_t bench::MostHeldBytes() { return mostHeldBytes - heldFrom; }

void* operator new(std::size_t size) {
  ++allocations;
  // malloc(0) may return null, which would pass for a failure here.
  if (void* memory = std::malloc(size ? size : 1)) {
    heldBytes += malloc_usable_size(memory);
    mostHeldBytes = std::max(mostHeldBytes, heldBytes);
    return memory;
  }
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { Release(memory); }

void operator delete(void* memory, std::size_t) noexcept { Release(memory); }
