/*
 * Drives the host's event dispatcher from C++ and Lua and checks which listeners hear an event.
 * Listeners append to a string, which shows who ran and in what order, while events bound for the
 * scripts are read back with TakeEvents.
 */
#include "shell/events/object_pool_monitor.h"
#include "support/shell_test.h"

namespace {

using namespace GameEvent;
using namespace testing;
using namespace testing_support;

using Events = ShellTest;

TEST_F(Events, ADispatchCallsTheListenersThatWereThereWhenItBegan) {
  // Though added twice, a is kept once. The first dispatch runs a and still b, which a has just
  // removed: "ab". The second runs a and c: "abac". An argument or an unknown name adds nothing.
  Lua(R"(
    D, heard = GameEvent.HostDispatcher, ""
    function b() heard = heard .. "b" end
    function c() heard = heard .. "c" end
    function a() heard = heard .. "a"; D.RemoveEventListener("x", b); D.AddEventListener("x", c) end
    for _, listener in ipairs{a, a, b} do D.AddEventListener("x", listener) end
    D.Dispatch("x"); D.Dispatch("x"); D.Dispatch("x", 1); D.Dispatch("unknown"))");
  EXPECT_EQ(Lua("return heard"), "abac");

  Lua("D.RemoveEventListener('x', a); D.RemoveEventListener('x', c)");
  EXPECT_FALSE(HostDispatcher::HasEventListener("x"));
}

TEST_F(Events, ADispatchReachesOnlyListenersOfItsOwnKind) {
  std::string heard;
  HostDispatcher::AddEventListener("x", EventCallback<>([&] { heard += "none "; }));
  HostDispatcher::AddEventListener("x", EventCallback<int>([&](int) { heard += "int "; }));
  HostDispatcher::AddEventListener("x", EventCallback<engine::Value>([&](auto&) { heard += "any "; }));
  HostDispatcher::Dispatch("x", 1);
  // A float reaches nobody: the int listener does not match, and the engine::Value one hears the
  // dispatch from Lua instead.
  HostDispatcher::Dispatch("x", 1.f);
  Lua("GameEvent.HostDispatcher.Dispatch('x', 1)");
  HostDispatcher::Dispatch("x");
  EXPECT_EQ(heard, "int any none ");
}

TEST_F(Events, ReachTheScriptsByValueUntilEveryListenerIsRemoved) {
  engine::Node& node = Spawn(R"({"components": [{"type": "ObjectPoolMonitor"}]})");
  // Read before the node is destroyed, because the expected event carries it.
  const int id = node.instanceId();
  engine::DestroyImmediate(node);
  Lua("GameEvent.HostDispatcher.DispatchToLua(HostEvent.C2L_GET_SDK_UID, 'me', 2)");
  // Raised as C2L_GET_SDK_UID but recorded as C2L_SDK_UID: the event travels as its value, not its
  // name.
  EXPECT_THAT(TakeEvents(), ElementsAre(Raised("C2L_GAME_OBJECT_DESTROY", id), Raised("C2L_SDK_UID", "me", 2)));

  Lua("GameEvent.HostDispatcher.RemoveEventListeners()");
  HostDispatcher::DispatchToLua(HostEvent::C2L_WIFI_INFO, 1);
  EXPECT_THAT(TakeEvents(), IsEmpty());
}

}  // namespace
