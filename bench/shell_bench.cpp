#include <benchmark/benchmark.h>

#include "allocations.h"
#include "caches.h"
#include "engine/core/log.h"
#include "engine/script/lua_state.h"
#include "engine/world/world.h"
#include "shell/events/host_dispatcher.h"
#include "shell/net/c_proto.h"
#include "shell/net/net_control.h"
#include "shell/timers/global_timer.h"
#include "shell/timers/next_frame_call_back.h"
#include "support/tcp_server.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.f / 30;

/// One read that holds this many of the smallest frames. The time for each frame must not grow with their number.
void ReceiveSmallFrames(benchmark::State& state) {
  World world;
  State<Logger>().SetEnabled(false);
  testing_support::TcpServer server;
  auto& connection = Node::Create().AddComponent<Net::NetControl>();
  connection.ConnectServer("127.0.0.1", server.port());
  while (connection.curConnectState == Net::NetControl::ConnectState::Connecting) world.Step(0);
  server.Accept();
  server.Write(Net::CProto::WrapperBytes("seeded"));
  world.Step(0);

  std::int64_t received = 0;
  using namespace GameEvent::HostDispatcher;
  AddEventListener(DispatchToLuaEvent, ScriptEventCallback([&received](const auto&...) { ++received; }));
  std::string frames;
  for (int i = 0; i < state.range(); ++i) frames += Net::CProto::WrapperBytes("ab");
  for (auto _ : state) {
    server.Write(frames);
    for (const std::int64_t all = received + state.range(); received < all;) world.Step(0);
  }
  state.SetItemsProcessed(received);
  state.SetComplexityN(state.range());
}
BENCHMARK(ReceiveSmallFrames)->RangeMultiplier(4)->Range(256, 16384)->Complexity()->Unit(benchmark::kMicrosecond);

/// A world with the timer hub, and scripts whose function `tick` counts in `ticks`.
struct TimedScripts {
  TimedScripts() {
    Node::Create().AddComponent<GlobalTimer>();
    lua.BindTypes();
    lua.DoString("ticks = 0; function tick() ticks = ticks + 1 end");
  }

  World world;
  LuaState lua;
};

/// A frame in which 1,000 timers each call a script function.
void TickScriptTimers(benchmark::State& state) {
  TimedScripts scripts;
  scripts.lua.DoString(R"(
    for i = 1, 500 do
      ScriptTimer.New():BeginTimerBeat(0, tick)
      ScriptTimer.New():BeginUpdateTimer(0, 0, tick)
    end)");
  scripts.world.Step(kFrame);
  bench::Measure(state, [&scripts] { scripts.world.Step(kFrame); });
  state.SetItemsProcessed(scripts.lua.GetGlobal("ticks").integer());
}
BENCHMARK(TickScriptTimers)->Unit(benchmark::kMicrosecond);

/// Scripts start this many timers, which tick once and are stopped. The time for each must not grow with their number.
void StartAndStopTimers(benchmark::State& state) {
  TimedScripts scripts;
  scripts.lua.DoString(R"(
    function Start(count)
      timers = {}
      for i = 1, count do
        timers[i] = ScriptTimer.New()
        timers[i]:BeginUpdateTimer(0, 0, tick, nil)
      end
    end
    function Stop()
      for i = 1, #timers do timers[i]:StopTimer() end
      timers = nil
    end)");
  const Value count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    bench::EmptyCachesIfAsked(state);
    scripts.lua.GetGlobal("Start").held()->Call({&count, 1});
    scripts.world.Step(kFrame);
    scripts.lua.GetGlobal("Stop").held()->Call({});
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(StartAndStopTimers)->Apply(bench::Counts);

/// The same, stopped in a random order, or each by itself in its first tick; and the same number of calls in the
/// next frame.
void StopTimersInTurn(benchmark::State& state, const char* begin, const char* stop) {
  TimedScripts scripts;
  Node::Create().AddComponent<NextFrameCallBack>();
  scripts.lua.DoString(std::string("function Begin(count) timers = {}; for i = 1, count do ") + begin +
                       " end end; function Stop() " + stop + " timers = nil end");
  const Value count = static_cast<int>(state.range());
  for (auto _ : state) {
    scripts.lua.GetGlobal("Begin").held()->Call({&count, 1});
    // Where each stops itself, the next misses the frame: half are left after each.
    for (int frame = 0; frame < 20; ++frame) scripts.world.Step(kFrame);
    scripts.lua.GetGlobal("Stop").held()->Call({});
  }
  state.SetItemsProcessed(state.iterations() * state.range());
}
BENCHMARK_CAPTURE(StopTimersInTurn, AnyOrder, "timers[i] = ScriptTimer.New(); timers[i]:BeginTimerBeat(0, tick)",
                  "for i = #timers, 2, -1 do local j = math.random(i); timers[i], timers[j] = timers[j], timers[i] end "
                  "for i = 1, #timers do timers[i]:StopTimer() end")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StopTimersInTurn, InTheirOwnTick,
                  "local timer = ScriptTimer.New(); timers[i] = timer "
                  "timer:BeginUpdateTimer(0, 0, function() tick(); timer:StopTimer() end, nil)",
                  "")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StopTimersInTurn, NextFrameCalls, "NextFrameCallBack.Instance:AddCallBack(tick)", "")
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
