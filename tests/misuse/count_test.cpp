// Makes, from a seed, many of each thing that scripts can have many of, and takes them away again in every order:
// timers, listeners of each kind, sequences, nodes as roots, siblings and chains, components, copies, and every pair
// of members that the script face names like Add and Remove, Begin and Stop or Append and Kill. Counts are mostly small
// and now and then past 100,000, so that a cost that grows with the square of the count takes minutes and the test's
// time-out ends it. What fails the test is a crash, a hang, a sanitizer's report, a wrong count of calls or of what
// the host holds, a Lua error that the round did not ask for, or an error logged in a round whose members the test
// knows.
//
// Each shard plays the seed one above its number. TIGHTLINE_COUNT_SEED=N replays seed N alone, in shard 0 (say with
// --gtest_filter='*CountTest*/0'); TIGHTLINE_COUNT_LOG=1 prints each round's time, and
// TIGHTLINE_COUNT_LOG=scan plays every kind at 2,000 and 20,000 and prints the ratio of their times.

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/convert.h"
#include "engine/core/files.h"
#include "engine/core/format.h"
#include "support/build_paths.h"
#include "support/shell_test.h"

namespace {

using namespace engine;

constexpr int kRounds = 40;
constexpr int kSeeds = 8;

/// Kinds whose cost still grows with the square of their count, held to this many until that is mended; empty this
/// list as each is.
const std::map<std::string, int> kCapped{};

/// These quit, or would reach out to whatever host the text names.
const std::set<std::string> kPassedOver{"Engine.Quit", "Net.NetControl.ConnectServer"};

/// What the fuzz makes for a parameter: a number, a text, a callback, a node or a component on one, or nil. Empty
/// for a parameter that it cannot fill.
std::string KindOf(const Parameter& parameter) {
  std::string name = parameter.typeName();
  const bool nullable = name.ends_with(" or nil");
  if (nullable) name.resize(name.size() - std::string_view(" or nil").size());
  if (name == "number" || name == "boolean") return name;
  if (name == "string") return "text";
  if (name == "function" || name == "table, function") return "function";
  if (name == "any value") return "any";
  if (name == "Engine.Node") return "node";
  if (name == "Engine.Transform" || name == "Engine.UiRect") return "transform";
  if (const TypeInfo* type = TypeInfo::Find(name); type && type->kind == TypeInfo::Kind::Component)
    return "component:" + type->name;
  return nullable ? "nil" : "";
}

/// The ways in and out that the names pair: an addition with its removal, or alone.
constexpr std::pair<std::string_view, std::string_view> kWays[] = {
    {"Add", "Remove"},  {"Register", "Unregister"}, {"Begin", "Stop"}, {"Start", "Stop"},
    {"Append", "Kill"}, {"Insert", "Kill"},         {"Push", "Pop"},
};

/// The removal for `rest` after the way out: the same name, its plural, or the name with camel-case words dropped
/// from its end, so that BeginTimerDelay pairs with StopTimer.
const MethodInfo* RemovalOf(const TypeInfo& type, std::string_view out, std::string rest) {
  for (;;) {
    for (const std::string& name : {std::string(out) + rest, std::string(out) + rest + "s"}) {
      for (const TypeInfo* owner = &type; owner; owner = owner->base) {
        if (const MethodInfo* method = owner->FindMethod(name); method && method->forScripts) return method;
      }
    }
    if (rest.empty()) return nullptr;
    std::size_t end = rest.size() - 1;
    while (end > 0 && !std::isupper(static_cast<unsigned char>(rest[end]))) --end;
    rest.resize(end);
  }
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

/// The kinds of the parameters after the object; nothing when one cannot be filled.
std::optional<std::vector<std::string>> KindsOf(const Function& function) {
  std::vector<std::string> kinds;
  bool nodeTaken = false;
  for (std::size_t i = function.hasSelf ? 1 : 0; i < function.parameters.size(); ++i) {
    std::string kind = KindOf(function.parameters[i]);
    if (kind.empty()) return std::nullopt;
    // The first node is the round's own, a further one the item's, as for a parent and its children.
    if (kind == "node" || kind == "transform") {
      if (nodeTaken) kind = "another " + kind;
      nodeTaken = true;
    }
    kinds.push_back(std::move(kind));
  }
  return kinds;
}

std::string LuaList(const std::vector<std::string>& texts) {
  std::string list = "{";
  for (const std::string& text : texts) list += Quoted(text) + ",";
  return list + "}";
}

/// Each pair as a Lua table for the fuzz: the class, the members, how the object is had and what the removal takes.
std::string PairsForTheFuzz() {
  std::string pairs = "return {";
  for (const auto& type : TypeInfo::All()) {
    const bool instance = type->FindProperty("Instance") != nullptr;
    const MethodInfo* constructor = type->FindMethod("New");
    const bool made = constructor && constructor->overloads.functions[0].parameters.empty();
    const bool component = type->kind == TypeInfo::Kind::Component && type->create;
    for (const MethodInfo& add : type->methods) {
      if (!add.forScripts || kPassedOver.contains(add.overloads.name)) continue;
      for (const auto& [in, out] : kWays) {
        if (!add.name.starts_with(in)) continue;
        const MethodInfo* remove = RemovalOf(*type, out, add.name.substr(in.size()));
        if (!remove && in != "Add" && in != "Register") continue;
        const Function& adding = add.overloads.functions[0];
        const auto params = KindsOf(adding);
        if (!params || (adding.hasSelf && !instance && !made && !component)) continue;
        // The removal's overload whose parameters begin like the addition's, else one that takes what it gave.
        std::optional<std::size_t> arity;
        bool takesResult = false;
        for (const Function& removing : remove ? remove->overloads.functions : std::vector<Function>()) {
          const auto kinds = KindsOf(removing);
          if (!kinds || kinds->size() > params->size()) continue;
          if (std::equal(kinds->begin(), kinds->end(), params->begin()))
            arity = std::max(arity.value_or(0), kinds->size());
          if (kinds->size() == 1 && adding.givesResult && !arity) takesResult = true;
        }
        const bool paired = arity || takesResult;
        const bool removesCallback =
            arity && std::ranges::any_of(params->begin(), params->begin() + static_cast<std::ptrdiff_t>(*arity),
                                         [](const std::string& kind) { return kind == "function" || kind == "any"; });
        pairs += "{class=" + Quoted(type->name) + ",add=" + Quoted(add.name) +
                 (paired ? ",remove=" + Quoted(remove->name) : "") + ",params=" + LuaList(*params) +
                 ",removeArity=" + std::to_string(arity.value_or(0)) +
                 ",takesResult=" + (takesResult ? "true" : "false") +
                 ",removesCallback=" + (removesCallback ? "true" : "false") +
                 ",static=" + (adding.hasSelf ? "false" : "true") + ",instance=" + (instance ? "true" : "false") +
                 ",made=" + (made ? "true" : "false") + ",component=" + (component ? "true" : "false") + "},\n";
        break;
      }
    }
  }
  return pairs + "}";
}

std::string CappedForTheFuzz() {
  std::string capped = "return {";
  for (const auto& [kind, most] : kCapped) capped += "[" + Quoted(kind) + "]=" + std::to_string(most) + ",";
  return capped + "}";
}

/// Runs the fuzz as a coroutine, one frame a yield: each call gives whether it goes on, the round and whether it may
/// log errors, and at the end how many rounds were played.
constexpr std::string_view kDriver = R"lua(
return function(fuzz, ...)
  local co, arguments = coroutine.create(fuzz), {...}
  return function()
    local ok, a, b = coroutine.resume(co, unpack(arguments))
    arguments = {}
    if not ok then error(debug.traceback(co, tostring(a)), 0) end
    if coroutine.status(co) == "dead" then return {played = b} end
    return {more = true, round = a, tolerant = b}
  end
end
)lua";

/// With every singleton that scripts can start, so that the members that need one reach it.
class CountTest : public testing_support::ShellTest, public testing::WithParamInterface<int> {
 protected:
  CountTest() {
    for (const auto& type : TypeInfo::All()) {
      const MethodInfo* init = type->FindMethod("Init");
      if (!init || !init->overloads.functions[0].parameters.empty()) continue;
      try {
        init->overloads.Call({});
      } catch (const Error&) {
      }
    }
    TakeErrors();
  }
};

TEST_P(CountTest, ManyOfAThingComeAndGoInEveryOrder) {
  const char* const only = std::getenv("TIGHTLINE_COUNT_SEED");
  if (only && GetParam() != 0) GTEST_SKIP() << "replaying seed " << only;
  const int seed = only ? std::atoi(only) : GetParam() + 1;
  const char* const log = std::getenv("TIGHTLINE_COUNT_LOG");
  const Value fuzz = lua().DoString(ReadFile(testing_support::SourcePath("tests/misuse/count_fuzz.lua")), "count");
  const Value arguments[] = {fuzz,
                             seed,
                             kRounds,
                             lua().DoString(PairsForTheFuzz(), "pairs"),
                             lua().DoString(CappedForTheFuzz(), "capped"),
                             log ? Value(log) : Value()};
  const Value next = lua().DoString(kDriver, "driver").held()->Call(arguments);
  for (;;) {
    Value state;
    ASSERT_NO_THROW(state = next.held()->Call({})) << "seed " << seed;
    // A member paired by its name alone may log a refusal of what the fuzz hands it; the others log nothing.
    const bool tolerant = state.held()->Get("tolerant") == Value(true);
    const auto checkErrors = [&] {
      const auto errors = TakeErrors();
      if (!tolerant) {
        EXPECT_THAT(errors, testing::IsEmpty()) << "seed " << seed << ", " << ToText(state.held()->Get("round"));
      }
    };
    checkErrors();
    if (state.held()->Get("more").isNil()) {
      EXPECT_EQ(state.held()->Get("played"), Value(kRounds)) << "seed " << seed;
      break;
    }
    Step();
    checkErrors();
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, CountTest, testing::Range(0, kSeeds));

}  // namespace
