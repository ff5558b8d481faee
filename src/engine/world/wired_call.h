#pragma once

#include <string>

#include "engine/core/value.h"
#include "engine/world/component.h"

namespace engine {

/// A handler that a template wires up, such as a button's: `{"target": "Panel:UIVersion", "method": "OnRetry"}`.
struct WiredCall {
  Ref<Component> target;
  std::string method;

  /// Does nothing once the target is gone. Throws when its class describes no such method or handler.
  void operator()(Arguments arguments = {}) const;
};

}  // namespace engine
