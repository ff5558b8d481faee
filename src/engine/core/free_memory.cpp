#include "engine/core/free_memory.h"

#include <malloc.h>

namespace engine {

void ReturnFreeMemory() { malloc_trim(0); }

}  // namespace engine
