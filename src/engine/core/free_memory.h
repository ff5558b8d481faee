#pragma once

namespace engine {

/// Hands the heap's free pages back to the system, so that what a closed scene used no longer counts as resident.
void ReturnFreeMemory();

/// Gives each large block of the C allocator pages of its own, which go back to the system as soon as it is freed. Left
/// to itself, the allocator raises that bound to the largest block freed so far, after which a decoded picture or a
/// screenshot's buffer lands in the heap and leaves pages there that stay resident. For the start of a process.
void KeepLargeBlocksApart();

/// Merges each small block that is freed with the free room around it at once. Left to itself, the C allocator keeps
/// freed small blocks on lists of their own and hands them out again the last freed first, so that a tree made after
/// another was freed lies strewn across the room the first one took, and every walk over it waits on memory; merged,
/// what is made next lies in the order it is made, as on a fresh heap. For the start of a process.
void MergeFreedSmallBlocks();

/// The player's rules for the heap: both of the above. The benchmarks take them too, so that they measure the heap as
/// the player has it.
void SetUpHeap();

}  // namespace engine
