#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"

namespace engine {

/// `file` and `line` are empty and 0 for a function of the host.
struct StackFrame {
  std::string function;
  std::string file;
  int line = 0;
};

/// The scripts' call stack, frame by frame: `State<CallStack>().frames()`.
struct CallStack {
  /// Innermost first, which is the host function that a script has called. Set by the Lua state.
  Callback<std::vector<StackFrame>()> frames;
};

}  // namespace engine
