#pragma once

namespace engine {

/// Hands the heap's free pages back to the system, so that what a closed scene used no longer counts as resident.
void ReturnFreeMemory();

/// Gives each large block of the C allocator pages of its own, which go back to the system as soon as it is freed. Left
/// to itself, the allocator raises that bound to the largest block freed so far, after which a decoded picture or a
/// screenshot's buffer lands in the heap and leaves pages there that stay resident. For the start of a process.
void KeepLargeBlocksApart();

}  // namespace engine
