/*
 * Describes small C++ classes to the script binding, then runs Lua snippets against them to check
 * how values, objects, errors and callbacks cross between the two languages. The fixture registers
 * the classes once for the whole suite, so the tests share one set of descriptions. A test usually
 * prepares globals with one `Lua` call and reads them in later calls. `LuaError` gives the text of
 * the error a snippet raised and an empty string when it ran through, which is why blocks of Lua
 * asserts are compared with "". `State<Kept>` and `State<Unwinding>` carry data from the
 * registered lambdas to the test bodies.
 */
#include <map>

#include "engine/core/describe.h"
#include "engine/core/text.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// The starting list {1, 2} is part of the tests: scripts expect `numbers[2] == 2` on a fresh
// object and a length of 3 after one `Add`.
struct Relay : Object {
  Callback<int(int)> kept;
  Event<int> onPing;
  std::vector<int> numbers{1, 2};
};

// Left out of the registration on purpose of the tests: `Relay.Hidden` returns one, and a script
// must still reach `numbers` through the described base.
struct UndescribedRelay : Relay {};

/// Members of an object and numbers, which the binding calls the quick way.
struct Gauge : Object {
  // Has no result, so a script call must yield zero values, not a nil.
  void Add(float amount) { total += amount; }
  int Truncated(int number) const { return number; }
  // Mixes `total` into each component, so a right answer shows that the call reached the right
  // object as well as the right arguments.
  Vector3 Offset(float x, float y, float z) const { return Vector3{x, y, z} + Vector3{total, total, total}; }
  // The index counts from zero and goes to `At` unchanged: `Nth(1)` is 2, the second reading, and
  // `Nth(2)` is an error.
  float Nth(int index) const { return At(readings, index); }
  // Gives scripts a way to end the object while they still hold it; later calls on it must report
  // it as destroyed.
  void Retire() { Expire(); }

  float total = 0;
  std::vector<float> readings{1, 2};
};

struct Dial : Gauge {};
// Two steps below `Gauge` and not described itself, so a method call has to find its way from an
// unknown dynamic type to `Gauge`.
struct UndescribedDial : Dial {};

// Counts how many `Relay.Call` frames have been left, by return or by exception.
struct Unwinding {
  int count = 0;
};

// Holds nodes on the C++ side beyond their destruction, so that dead references can be handed to a
// script afterwards.
struct Kept {
  std::vector<Ref<Node>> nodes;
};

class BindingTest : public testing_support::WorldTest {
 protected:
  static void SetUpTestSuite() {
    Types()
        .Class<Relay>("Test.Relay")
        .Constructor<>()
        .Property("kept", &Relay::kept)
        .Event("onPing", &Relay::onPing)
        .LiveList("numbers", &Relay::numbers)
        .Static("Hidden", [] { return std::make_shared<UndescribedRelay>(); })
        .Static("Kind", [](int) { return "number"; })
        .Static("Kind", [](const MaybeText& text) { return text ? "text" : "nil"; })
        .Static("Kind", [](int, bool flag, Arguments rest) { return std::tuple(flag, rest.size()); })
        .Static("Int", [](int number) { return number; }, {7})
        .Static("Echo", [](const Value& value) { return value; })
        .Static("Count",
                [](std::vector<std::string> words) {
                  // The map reaches the script as a table keyed by word: {'a', 'b', 'a'} gives a =
                  // 2 and b = 1.
                  std::map<std::string, int> counts;
                  for (const std::string& word : words) ++counts[word];
                  return counts;
                })
        .Static("Poke", [](std::shared_ptr<Bytes> bytes) { return bytes->data[0] = 'X', bytes; })
        .Static("Keep", [](const Ref<Node>& node) { State<Kept>().nodes.push_back(node); })
        .Static("Kept", [] { return State<Kept>().nodes; })
        .Static("First", [] { return State<Kept>().nodes.at(0); })
        .Static("Same", [](const Ref<Node>& node) { return node; })
        .Static("Call", [](const Callback<>& callback) {
          // A `shared_ptr` built from null with a deleter still runs that deleter, which a
          // `unique_ptr` would not. It fires when this scope ends, so an exception thrown by
          // `callback()` is counted only if it really unwinds this C++ frame.
          const std::shared_ptr<void> counter(nullptr, [](void*) { ++State<Unwinding>().count; });
          callback();
        });
    Types()
        .Class<Gauge>("Test.Gauge")
        .Constructor<>()
        .Property("total", &Gauge::total)
        .Method("Add", &Gauge::Add)
        .Method("Truncated", &Gauge::Truncated)
        .Method("Offset", &Gauge::Offset)
        .Method("Nth", &Gauge::Nth)
        .Method("Retire", &Gauge::Retire);
    // Naming `Gauge` as the base is what lets a script call `Add` and `Offset` on a dial without
    // registering them again.
    Types().Class<Dial, Gauge>("Test.Dial").Constructor<>().Static("Hidden", [] {
      return std::make_shared<UndescribedDial>();
    });
  }
};

TEST_F(BindingTest, ValuesCrossBothWays) {
  Lua("Relay, V = Test.Relay, Engine.Vector3");
  // Among the edges covered: the overload of `Kind` follows the argument types, and a nil inside
  // the rest arguments still counts, so nil, 2, 3, 4 make four. A number becomes an int by
  // dropping its fraction (-2.9 gives -2) and wrapping to 32 bits (0xFFFFFFFF gives -1), while NaN
  // gives 0.
  for (const char* claim : {
           "Relay.Kind(1) == 'number' and Relay.Kind('') == 'text' and Relay.Kind(nil) == 'nil'",
           "select(2, Relay.Kind(1, true, nil, 2, 3, 4)) == 4",
           "Relay.Int() == 7 and Relay.Int(-2.9) == -2 and Relay.Int(0xFFFFFFFF) == -1 and Relay.Int(0/0) == 0",
           "Relay.Echo(print) == print and Relay.Echo(_G) == _G and Relay.Echo(io.stdout) == io.stdout",
           "Relay.Count({'a', 'b', 'a'}).a == 2",
           "tostring(Relay.Poke('a\\0c')) == 'X\\0c' and #Relay.Poke('abc') == 3 and Relay.Poke('abc')[2] == 98",
           "Relay.Hidden().numbers[2] == 2",
           "-(V(1, 2, 3) + 2 * V.one) / 2 == V(-1.5, -2, -2.5)",
           "Engine.Quaternion.Euler(0, 90, 0) * V.forward == V.right",
           "Engine.Node.New('a').transform.node == Engine.Node.Find('a')",
           "Engine.Node.New():AddComponent('UiRect').transform.sizeDelta.x == 100",
       }) {
    EXPECT_EQ(Lua(std::string("return ") + claim), true) << claim;
  }
}

// Two nodes die by different routes: `seen` already has a Lua value when it is destroyed, whereas
// `unseen` first crosses to Lua when it is already dead.
TEST_F(BindingTest, ADestroyedObjectCrossesAsADeadObjectOfItsClassAndAMissingOneAsNil) {
  Lua("seen = Engine.Node.New('seen'); Test.Relay.Keep(seen)");
  Node& unseen = Node::Create("unseen");
  State<Kept>().nodes.emplace_back(unseen);
  Lua("Engine.DestroyImmediate(seen)");
  DestroyImmediate(unseen);
  Step();
  // `ipairs` stops at the first nil, so a count of 2 proves that neither dead node crossed as nil.
  // The `rawequal` checks demand the very same userdata on each crossing, even for `unseen`, whose
  // value is first made after its death.
  EXPECT_EQ(LuaError(R"(
    local kept = Test.Relay.Kept()
    local count = 0
    for _ in ipairs(kept) do count = count + 1 end
    assert(#kept == 2 and count == 2)
    assert(rawequal(kept[1], seen) and rawequal(Test.Relay.First(), seen))
    local unseen = kept[2]
    assert(type(unseen) == "userdata" and not Engine.IsAlive(unseen) and rawequal(Test.Relay.Kept()[2], unseen))
    assert(tostring(unseen) == "destroyed Engine.Node")
    local used, message = pcall(unseen.SetActive, unseen, true)
    assert(not used and message:find("expected Engine.Node as self, got destroyed Engine.Node", 1, true), message)
    assert(rawequal(Test.Relay.Same(seen), seen) and rawequal(Test.Relay.Same(unseen), unseen), "handed back")
    local alive = Engine.Node.New("alive")
    assert(Engine.Node.Find("seen") == nil and alive:GetComponent("Image") == nil and alive.transform.parent == nil))"),
            "");
}

TEST_F(BindingTest, AStructIsACopyAndALiveListIsNot) {
  // Writing `position.x` changes the script's own copy, so the transform still reads 0.
  // `relay.numbers` is fetched anew in each statement, so the 9 and the length of 3 show that the
  // writes landed in the C++ vector.
  EXPECT_EQ(LuaError(R"(
    local pose = Engine.Node.New().transform
    local position = pose.position
    position.x = 5
    assert(position.x == 5 and pose.position.x == 0)
    local relay = Test.Relay.New()
    relay.numbers[1] = 9
    relay.numbers:Add(3)
    assert(relay.numbers[1] == 9 and #relay.numbers == 3))"),
            "");
}

TEST_F(BindingTest, AWrongCallIsAnErrorThatNamesTheMember) {
  Lua("pose = Engine.Node.New().transform; gone = Engine.Node.New(); Engine.DestroyImmediate(gone)");
  // Self is left out of the listed argument types and checked on its own. In `pose:GetChild(0)`
  // the types fit and the failure comes from the index, as the fresh transform has no children.
  const std::pair<const char*, const char*> cases[] = {
      {"pose:GetChild('a')", "Engine.Transform.GetChild: expected (number), got (string)"},
      {"pose:GetChild(1, 2)", "Engine.Transform.GetChild: expected (number), got (number, number)"},
      {"pose.GetChild(nil, 1)", "Engine.Transform.GetChild: expected Engine.Transform as self, got nil"},
      {"pose:GetChild(0)", "Engine.Transform.GetChild: index 0 is outside a list of 0"},
      {"gone:SetActive(true)", "Engine.Node.SetActive: expected Engine.Node as self, got destroyed Engine.Node"},
      {"pose.position = Engine.Color()", "Engine.Transform.position: expected (Engine.Vector3), got (Engine.Color)"},
      {"pose.childCount = 1", "Engine.Transform.childCount: cannot be written"},
      {"local _ = pose.nothing", "Engine.Transform.nothing: no such member"},
      {"Test.Relay.Count({1})", "Test.Relay.Count: expected (list of string), got (table)"},
  };
  for (const auto& [call, message] : cases) {
    // `pcall` returns false and the message, and `select(2, ...)` keeps the message. The prefix
    // "test:1: " is the chunk and line of the call, so a snippet has to stay on one line. Reads
    // are written `local _ = ...` because a bare expression is not a Lua statement.
    EXPECT_EQ(Lua(std::string("return select(2, pcall(function() ") + call + " end))"),
              std::string("test:1: ") + message);
  }
}

TEST_F(BindingTest, AMethodOfAnObjectAndNumbersConvertsAsAnyOtherDoes) {
  Lua("gauge, V = Test.Gauge.New(), Engine.Vector3");
  // The claims share one gauge and run in order: the first leaves `total` at 1.5, which `Offset`
  // then adds, giving (2.5, 3.5, 4.5). The conversions of -2.9, 0xFFFFFFFF and NaN must match
  // those of `Relay.Int`.
  for (const char* claim : {
           "(function() gauge:Add(2.5); gauge:Add(-1) return gauge.total == 1.5 end)()",
           "select('#', gauge:Add(0)) == 0 and select('#', gauge:Truncated(1)) == 1",
           "gauge:Truncated(-2.9) == -2 and gauge:Truncated(0xFFFFFFFF) == -1 and gauge:Truncated(0/0) == 0",
           "gauge:Offset(1, 2, 3) == V(1, 2, 3) + gauge.total * V.one and gauge:Nth(1) == 2",
           "(function() local dial = Test.Dial.New() dial:Add(3) return dial.total == 3 end)()",
           "(function() local dial = Test.Dial.Hidden() dial:Add(4) return dial:Offset(0, 0, 0).z == 4 end)()",
       }) {
    EXPECT_EQ(Lua(std::string("return ") + claim), true) << claim;
  }
}

TEST_F(BindingTest, AWrongCallOfAnObjectAndNumbersNamesTheMember) {
  Lua("gauge, gone = Test.Gauge.New(), Test.Gauge.New(); gone:Retire()");
  // A numeric string such as '1' is refused, although Lua's own arithmetic would convert it. The
  // cases for self cover nil, a number, an object of another class and a retired gauge, each with
  // its own wording.
  const std::pair<const char*, const char*> cases[] = {
      {"gauge:Add('1')", "Test.Gauge.Add: expected (number), got (string)"},
      {"gauge:Add(true)", "Test.Gauge.Add: expected (number), got (boolean)"},
      {"gauge:Add()", "Test.Gauge.Add: expected (number), got ()"},
      {"gauge:Add(1, 2)", "Test.Gauge.Add: expected (number), got (number, number)"},
      {"gauge.Add(nil, 1)", "Test.Gauge.Add: expected Test.Gauge as self, got nil"},
      {"gauge.Add(1, 1)", "Test.Gauge.Add: expected Test.Gauge as self, got number"},
      {"gauge.Add(Test.Relay.New(), 1)", "Test.Gauge.Add: expected Test.Gauge as self, got Test.Relay"},
      {"gone:Add(1)", "Test.Gauge.Add: expected Test.Gauge as self, got destroyed Test.Gauge"},
      {"local _ = gone.total", "Test.Gauge.total: expected Test.Gauge as self, got destroyed Test.Gauge"},
      {"gauge:Nth(2)", "Test.Gauge.Nth: index 2 is outside a list of 2"},
  };
  for (const auto& [call, message] : cases) {
    EXPECT_EQ(Lua(std::string("return select(2, pcall(function() ") + call + " end))"),
              std::string("test:1: ") + message);
  }
}

TEST_F(BindingTest, AnErrorUnwindsThroughNestedCallsWithOneTraceback) {
  const std::string error = LuaError(R"(
    local Call = Test.Relay.Call
    local function innermost() error("boom") end
    Call(function() coroutine.wrap(function() Call(function() Call(innermost) end) end)() end))");
  EXPECT_THAT(error, AllOf(HasSubstr("Test.Relay.Call"), HasSubstr("test:3: boom")));
  // Splitting at the phrase gives two pieces exactly when it occurs once, so no level has added a
  // second traceback.
  EXPECT_EQ(Split(error, "stack traceback").size(), 2u);
  EXPECT_EQ(State<Unwinding>().count, 3);
  // Endless recursion through the host must end in an error. It passes through `Call` too and
  // would raise the counter, so the count is checked before it.
  EXPECT_THAT(LuaError("local function again() Test.Relay.Call(again) end again()"), HasSubstr("too many nested"));
}

TEST_F(BindingTest, OneFunctionIsOneListener) {
  // `once` adds 2 and removes itself in the middle of its own invocation, so the second `Invoke`
  // adds nothing and `sum` stays 2. Removal works only if the function is recognised as the one
  // that was added.
  EXPECT_EQ(Lua(R"(
    local relay, sum = Test.Relay.New(), 0
    local function once(n) sum = sum + n; relay.onPing:RemoveListener(once) end
    relay.onPing:AddListener(once)
    relay.onPing:Invoke(2)
    relay.onPing:Invoke(3)
    relay.kept = once
    return relay.kept == once and sum)"),
            2);
}

TEST_F(BindingTest, AnEventIsOneValueWhileItsOwnerLives) {
  // Table lookup ignores `__eq`, so the event must be the same userdata after the collection; a
  // new wrapper for each read would miss the key.
  EXPECT_EQ(LuaError(R"(
    local a, b = Test.Relay.New(), Test.Relay.New()
    assert(rawequal(a.onPing, a.onPing) and a.onPing ~= b.onPing)
    local listening = {[a.onPing] = true}
    collectgarbage()
    assert(listening[a.onPing], "not a key"))"),
            "");
}

TEST_F(BindingTest, CallbacksAreHarmlessOnceTheStateHasClosed) {
  const auto relay = std::make_shared<Relay>();
  auto state = std::make_unique<LuaState>();
  state->SetGlobal("relay", relay);
  // Lets a script destroy the very state that is running it.
  state->SetGlobal("close", ToValue(Callback<>([&] { state.reset(); })));
  state->DoString("relay.kept = function(n) if n == 0 then close() end return n + 1 end");
  EXPECT_EQ(relay->kept(1), 2);

  // The function closes its state and still finishes, returning 0 + 1.
  EXPECT_EQ(relay->kept(0), 1);
  EXPECT_FALSE(relay->kept);
  // With the state gone, the callback tests false and a call yields 0, not a crash.
  EXPECT_EQ(relay->kept(1), 0);
  // The closed state has let go of its share of the relay, leaving the test's pointer as the sole
  // owner.
  EXPECT_EQ(relay.use_count(), 1);
}

TEST_F(BindingTest, ModulesComeFromTheReaderOnly) {
  // The reader receives the module name with its dots turned into slashes, and an empty optional
  // means that there is no such script.
  lua().SetFileReader(
      [](const std::string& name) { return name == "ui/login" ? MaybeText("return 42") : std::nullopt; });
  EXPECT_EQ(Lua("return require 'ui.login'"), 42);
  EXPECT_THAT(LuaError("require 'jit.dump'"), HasSubstr("no script 'jit/dump'"));
  EXPECT_THROW(lua().DoFile("missing"), ScriptError);
}

}  // namespace
}  // namespace engine
