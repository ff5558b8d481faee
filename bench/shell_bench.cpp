#include <benchmark/benchmark.h>

#include "allocations.h"
#include "engine/core/log.h"
#include "engine/script/lua_state.h"
#include "engine/world/world.h"
#include "shell/events/host_dispatcher.h"
#include "shell/net/c_proto.h"
#include "shell/net/net_control.h"
#include "shell/timers/global_timer.h"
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

/// A frame in which 1,000 timers each call a script function.
void TickScriptTimers(benchmark::State& state) {
  World world;
  Node::Create().AddComponent<GlobalTimer>();
  LuaState lua;
  lua.BindTypes();
  lua.DoString(R"(
    ticks = 0
    local function tick() ticks = ticks + 1 end
    for i = 1, 500 do
      ScriptTimer.New():BeginTimerBeat(0, tick)
      ScriptTimer.New():BeginUpdateTimer(0, 0, tick)
    end)");
  world.Step(kFrame);
  bench::Measure(state, [&world] { world.Step(kFrame); });
  state.SetItemsProcessed(lua.GetGlobal("ticks").integer());
}
BENCHMARK(TickScriptTimers)->Unit(benchmark::kMicrosecond);

}  // namespace
