#include "engine/world/wired_call.h"

#include "engine/core/type_info.h"

namespace engine {

void WiredCall::operator()(Arguments arguments) const {
  if (target && !CallByName(*target, method, arguments)) {
    throw KeyNotFoundError(target->typeInfo().name + " has no method '" + method + "'");
  }
}

}  // namespace engine
