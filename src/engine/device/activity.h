#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/value.h"

namespace engine {

/// The phone's side of the app. A call has no result: what answer there is comes in a later frame, through
/// SendNativeMessage.
class Activity {
 public:
  virtual ~Activity() = default;

  /// Each argument is text or nil, an Int, a Float or a Double.
  virtual void Call(const std::string& method, std::vector<Value> arguments) = 0;
};

/// Calls the method or handler of that name on the components of the node of that name, in the Messages phase of the
/// next frame. Messages arrive one at a time and in order. Nothing outside the process can send one.
void SendNativeMessage(std::string node, std::string method, std::optional<Value> argument);

}  // namespace engine
