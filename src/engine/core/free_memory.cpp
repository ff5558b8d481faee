#include "engine/core/free_memory.h"

#include <malloc.h>

namespace engine {
namespace {

/// The allocator's own starting bound; setting it at all keeps it there.
constexpr int kLargeBlock = 128 << 10;

}  // namespace

void ReturnFreeMemory() { malloc_trim(0); }

void KeepLargeBlocksApart() { mallopt(M_MMAP_THRESHOLD, kLargeBlock); }

void MergeFreedSmallBlocks() { mallopt(M_MXFAST, 0); }

void SetUpHeap() {
  KeepLargeBlocksApart();
  MergeFreedSmallBlocks();
}

}  // namespace engine
