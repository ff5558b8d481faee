/*
 * Times calls from Lua into bound C++ methods against a hand-written C function, then a frame of
 * many idle nodes and tweens, and the killing of one target's tweens among many others. The script
 * benchmarks share one body, which wraps a statement in a Lua loop and calls that loop in batches.
 */
#include <lua.hpp>

#include "allocations.h"
#include "engine/core/describe.h"
#include "engine/script/lua_state.h"
#include "engine/tween/tweens.h"
#include "engine/world/world.h"

namespace {

using namespace engine;

constexpr int kCallsPerRun = 10'000;

struct Counter : Object {
  void Add(float amount) { total += amount; }
  float total = 0;
};

/// Most classes have properties too, which sends their method lookups through a Lua function.
struct Meter : Counter {};

/// What the binding is measured against: a hand-written method that checks its userdata and takes one number.
void AddHandWrittenCounter(lua_State* lua) {
  *static_cast<float*>(lua_newuserdata(lua, sizeof(float))) = 0;
  luaL_newmetatable(lua, "HandWritten");
  lua_newtable(lua);
  lua_pushcfunction(lua, [](lua_State* state) {
    *static_cast<float*>(luaL_checkudata(state, 1, "HandWritten")) += luaL_checknumber(state, 2);
    return 0;
  });
  lua_setfield(lua, -2, "Add");
  // The method table becomes the metatable's __index, so handWritten:Add finds the function there.
  // Each setfield pops its value, which leaves the userdata and its metatable on the stack for
  // setmetatable.
  lua_setfield(lua, -2, "__index");
  lua_setmetatable(lua, -2);
  lua_setglobal(lua, "handWritten");
}

void ScriptCall(benchmark::State& state, const std::string& statement) {
  // This body runs once for every captured statement and again while the library settles on an
  // iteration count, but the types are registered only the first time.
  if (!kTypeOf<Counter>) {
    Types().Class<Counter>("Bench.Counter").Constructor<>().Method("Add", &Counter::Add);
    Types().Class<Meter>("Bench.Meter").Constructor<>().Method("Add", &Meter::Add).Property("total", &Meter::total);
  }
  World world;
  LuaState lua;
  lua.BindTypes();
  AddHandWrittenCounter(lua.raw());
  // The objects are locals outside the returned function, so the loop reaches them as upvalues and
  // pays for no global lookup.
  const Value loop = lua.DoString(
      "local handWritten, bound, meter = handWritten, Bench.Counter.New(), Bench.Meter.New()"
      "local t, v, x = Engine.Node.New().transform, Engine.Vector3(1, 2, 3), 0 "
      "return function(count) for i = 1, count do " +
      statement + " end end");

  const Value count = kCallsPerRun;
  while (state.KeepRunningBatch(kCallsPerRun)) loop.held()->Call({&count, 1});
}
BENCHMARK_CAPTURE(ScriptCall, hand_written, "handWritten:Add(i)");
BENCHMARK_CAPTURE(ScriptCall, bound_method, "bound:Add(i)");
BENCHMARK_CAPTURE(ScriptCall, bound_method_of_a_class_with_properties, "meter:Add(i)");
BENCHMARK_CAPTURE(ScriptCall, set_position, "t.position = v");
BENCHMARK_CAPTURE(ScriptCall, get_position_x, "x = t.position.x");

void StartEndlessTweens(std::int64_t count) {
  for (std::int64_t i = 0; i < count; ++i) tween::Move(Node::Create().transform(), {1, 2, 3}, 1).SetLoops(-1);
}

void FrameOfIdleNodesAndTweens(benchmark::State& state) {
  struct Idle : Component {};
  World world;
  for (int i = 0; i < 10'000; ++i) Node::Create().AddComponent<Idle>();
  StartEndlessTweens(1000);
  // One untimed step keeps the work of the first frame out of the measurement.
  world.Step(1.f / 30);
  bench::Measure(state, [&] { world.Step(1.f / 30); });
}
BENCHMARK(FrameOfIdleNodesAndTweens)->Unit(benchmark::kMicrosecond);

void KillATargetsTweens(benchmark::State& state) {
  World world;
  StartEndlessTweens(state.range());
  Node& target = Node::Create();
  // The other tweens sit on nodes of their own. Comparing 10 with 100,000 of them shows whether
  // the cost for this target depends on the total.
  for (auto _ : state) {
    tween::Wait(target, 1);
    tween::Kill(target);
  }
}
BENCHMARK(KillATargetsTweens)->Arg(10)->Arg(100'000)->Iterations(100'000);

}  // namespace
