/*
 * Ends a resource's life once: expiring first makes a nested Destroy return early.
 */
#include "engine/core/resource.h"

namespace engine {

void Resource::Destroy() {
  if (!alive()) return;
  Expire();
  OnDestroy();
}

std::shared_ptr<Resource> Resource::Part(std::string_view, const TypeInfo&) { return nullptr; }

}  // namespace engine
