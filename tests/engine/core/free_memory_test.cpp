#include "engine/core/free_memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <new>
#include <vector>

namespace engine {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSystemAllocator = false;
#else
constexpr bool kSystemAllocator = true;
#endif

/// Makes `count` small blocks, frees them in the order of their addresses, and makes as many again: the share of the
/// new ones, in the order they were made, that lie above the one made before them.
double ShareMadeInOrderAfterFreeing(std::size_t count) {
  constexpr std::size_t kSmall = 48;
  std::vector<void*> blocks(count);
  for (void*& block : blocks) block = ::operator new(kSmall);
  std::ranges::sort(blocks, std::less<>());
  for (void* block : blocks) ::operator delete(block);
  for (void*& block : blocks) block = ::operator new(kSmall);
  std::size_t ascending = 0;
  for (std::size_t i = 1; i < count; ++i) ascending += std::less<>()(blocks[i - 1], blocks[i]) ? 1 : 0;
  for (void* block : blocks) ::operator delete(block);
  return static_cast<double>(ascending) / static_cast<double>(count - 1);
}

// What a tree made after another was freed walks over: its nodes, components and handles are such blocks.
TEST(HeapTest, SmallBlocksFreedTogetherAreMadeAgainInTheOrderOfTheirAddresses) {
  if (!kSystemAllocator) GTEST_SKIP() << "the sanitizers' allocator places blocks by rules of its own";
  MergeFreedSmallBlocks();
  EXPECT_GT(ShareMadeInOrderAfterFreeing(10'000), 0.99);
}

}  // namespace
}  // namespace engine
