#pragma once

namespace engine {

/// Hands the heap's free pages back to the system, so that what a closed scene used no longer counts as resident.
void ReturnFreeMemory();

}  // namespace engine
