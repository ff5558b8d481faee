/*
 * Calls a target's method by name, and throws when such calls nest too deeply.
 */
#include "engine/world/wired_call.h"

#include "engine/core/context.h"
#include "engine/core/scope_exit.h"
#include "engine/core/type_info.h"

namespace engine {
namespace {

/// A template can wire a button to itself.
constexpr int kDeepestNesting = 32;

// One count serves all handlers, so a loop through several of them is caught too.
struct Nesting {
  int depth = 0;
};

}  // namespace

void WiredCall::operator()(Arguments arguments) const {
  int& depth = State<Nesting>().depth;
  // Thrown before the count goes up, so nothing needs undoing.
  if (depth == kDeepestNesting) throw InvalidOperationError("the wired handler '" + method + "' keeps calling itself");
  ++depth;
  const ScopeExit leave([&depth] { --depth; });
  if (target && !CallByName(*target, method, arguments)) {
    throw KeyNotFoundError(target->typeInfo().name + " has no method '" + method + "'");
  }
}

}  // namespace engine
