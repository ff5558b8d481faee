/*
 * Picks which of several functions takes a call's arguments, runs it, and words the error when
 * none fits. Overloads::Call tries the functions in order by count and type, and invokes the first
 * fit directly or with trailing defaults filled in.
 */
#include <fmt/core.h>

#include <algorithm>

#include "engine/core/signature.h"
#include "engine/core/text.h"
#include "engine/core/type_info.h"

namespace engine {
namespace {

// Defaults belong to the last parameters. The subtraction is unsigned, so there must never be more
// defaults than parameters.
std::size_t Required(const Function& function) { return function.parameters.size() - function.defaults.size(); }

bool TakesCount(const Function& function, std::size_t count) {
  return count >= Required(function) && (count <= function.parameters.size() || function.variadic);
}

/// How many of the leading arguments the function accepts.
std::size_t Accepted(const Function& function, Arguments arguments) {
  const std::size_t checked = std::min(arguments.size(), function.parameters.size());
  for (std::size_t i = 0; i < checked; ++i) {
    if (!function.parameters[i].accepts(arguments[i])) return i;
  }
  // Variadic extras have no parameter to be checked against, so they count as accepted.
  return arguments.size();
}

/// Whether the function takes these arguments, by count and type. Every call from a script passes here.
bool Fits(const Function& function, Arguments arguments) {
  if (!TakesCount(function, arguments.size())) return false;
  const std::size_t checked = std::min(arguments.size(), function.parameters.size());
  for (std::size_t i = 0; i < checked; ++i) {
    if (!function.parameters[i].accepts(arguments[i])) return false;
  }
  return true;
}

Value InvokeWithDefaults(const Function& function, Arguments arguments) {
  std::vector<Value> all(arguments.begin(), arguments.end());
  const auto missing = static_cast<std::ptrdiff_t>(function.parameters.size() - arguments.size());
  // Takes defaults from the back: with three parameters, two defaults and two arguments, one is
  // missing and only the last default is added. The count check in Fits keeps `missing` within the
  // defaults.
  all.insert(all.end(), function.defaults.end() - missing, function.defaults.end());
  // Fits saw only the arguments given, so the defaults are checked here, before the function runs.
  if (Accepted(function, all) != all.size()) throw InvalidOperationError("a default does not fit its parameter");
  return function.invoke(function.callable, all);
}

std::string Complaint(const std::vector<Function>& functions, Arguments arguments) {
  const auto takesSelf = [&](const Function& function) {
    return function.hasSelf && !arguments.empty() && function.parameters[0].accepts(arguments[0]);
  };
  const bool selfGiven = std::ranges::any_of(functions, takesSelf);
  // Self is blamed only if every candidate needs one. An empty list would pass this test too, so
  // Call must handle it first.
  if (!selfGiven && std::ranges::all_of(functions, &Function::hasSelf)) {
    return fmt::format("expected {} as self, got {}", functions[0].parameters[0].typeName(),
                       arguments.empty() ? "nothing" : arguments[0].TypeName());
  }

  std::vector<std::string> expected, given;
  for (const Function& function : functions) expected.push_back(SignatureOf(function));
  // `selfGiven` counts as 0 or 1, which drops self here as SignatureOf does.
  for (const Value& argument : arguments.subspan(selfGiven)) given.push_back(argument.TypeName());
  return fmt::format("expected {}, got ({})", Join(expected, " or "), Join(given, ", "));
}

}  // namespace

std::string SignatureOf(const Function& function) {
  std::vector<std::string> names;
  for (std::size_t i = function.hasSelf; i < function.parameters.size(); ++i) {
    const std::string name = function.parameters[i].typeName();
    names.push_back(i < Required(function) ? name : "[" + name + "]");
  }
  if (function.variadic) names.emplace_back("...");
  return "(" + Join(names, ", ") + ")";
}

Value Overloads::Call(Arguments arguments) const {
  // The first fit wins, so order decides between overloads that accept the same arguments.
  for (const Function& function : functions) {
    if (!Fits(function, arguments)) continue;
    if (arguments.size() < function.parameters.size()) return InvokeWithDefaults(function, arguments);
    return function.invoke(function.callable, arguments);
  }
  throw ArgumentError(functions.empty() ? "cannot be written" : Complaint(functions, arguments));
}

}  // namespace engine
