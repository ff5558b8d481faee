#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "caches.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/script/lua_state.h"
#include "engine/widgets/widget.h"
#include "engine/world/node.h"
#include "engine/world/world.h"
#include "shell/events/host_dispatcher.h"
#include "ui/events/gui_event_handler.h"

// The costs of many things at once: the time for each must not grow with their number.
namespace {

using namespace engine;

constexpr float kFrame = 1.f / 30;

/// This many listeners are added to an event, which fires once, and are removed again, the first ones first.
void AddFireAndRemoveListeners(benchmark::State& state) {
  World world;
  std::vector<Event<int&>::Listener> listeners;
  for (std::int64_t i = 0; i < state.range(0); ++i) listeners.emplace_back([](int& calls) { ++calls; });
  for (auto _ : state) {
    bench::EmptyCachesIfAsked(state);
    Event<int&> event;
    for (const auto& listener : listeners) event.Add(listener);
    int calls = 0;
    event(calls);
    for (const auto& listener : listeners) event.Remove(listener);
    benchmark::DoNotOptimize(calls);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(AddFireAndRemoveListeners)->Apply(bench::Counts);

/// The floor under the benchmarks of listeners: as many are copied into a plain array, called from it in order and
/// freed with it, the first first, with no way to find one again. What this costs for a hundred times as many is
/// what the machine's memory alone makes of the listeners' room.
void CopyCallAndFreeListeners(benchmark::State& state) {
  std::vector<Event<int&>::Listener> listeners;
  for (std::int64_t i = 0; i < state.range(0); ++i) listeners.emplace_back([](int& calls) { ++calls; });
  for (auto _ : state) {
    bench::EmptyCachesIfAsked(state);
    std::vector<Event<int&>::Listener> copies(listeners.begin(), listeners.end());
    int calls = 0;
    for (const auto& listener : copies) listener(calls);
    copies.clear();
    benchmark::DoNotOptimize(calls);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
// The smallest take so little that a run of the usual length would empty the caches for many minutes.
BENCHMARK(CopyCallAndFreeListeners)->Apply(bench::Counts)->MinTime(0.05);

/// As many listeners as above, but spread over events of a count each, which all hold theirs at once: the same room
/// as one event with them all. The time against that of one event with all of them tells what their count on one
/// event costs, apart from what the room that they take costs.
void AddFireAndRemoveListenersOnManyEvents(benchmark::State& state) {
  World world;
  const std::size_t each = static_cast<std::size_t>(state.range(0));
  const std::size_t events = static_cast<std::size_t>(state.range(1));
  std::vector<Event<int&>::Listener> listeners;
  for (std::size_t i = 0; i < each * events; ++i) listeners.emplace_back([](int& calls) { ++calls; });
  for (auto _ : state) {
    std::vector<Event<int&>> spread(events);
    for (std::size_t i = 0; i < listeners.size(); ++i) spread[i / each].Add(listeners[i]);
    int calls = 0;
    for (const Event<int&>& event : spread) event(calls);
    for (std::size_t i = 0; i < listeners.size(); ++i) spread[i / each].Remove(listeners[i]);
    benchmark::DoNotOptimize(calls);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
}
BENCHMARK(AddFireAndRemoveListenersOnManyEvents)->Apply(bench::Spread);

/// The same for the listeners of one name on the run's dispatcher.
void AddDispatchAndRemoveListeners(benchmark::State& state) {
  World world;
  using namespace GameEvent;
  std::vector<EventCallback<int>> listeners;
  int calls = 0;
  for (std::int64_t i = 0; i < state.range(0); ++i) listeners.emplace_back([&calls](int) { ++calls; });
  for (auto _ : state) {
    bench::EmptyCachesIfAsked(state);
    for (const auto& listener : listeners) HostDispatcher::AddEventListener("bench", listener);
    HostDispatcher::Dispatch("bench", 1);
    for (const auto& listener : listeners) HostDispatcher::RemoveEventListener("bench", listener);
  }
  benchmark::DoNotOptimize(calls);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(AddDispatchAndRemoveListeners)->Apply(bench::Counts);

/// The same for the relay of a widget, as scripts reach it through GuiEventHandler: every other one is added at the
/// head, a click is relayed, and all are removed.
void AddRelayAndRemoveListeners(benchmark::State& state) {
  World world;
  using Kind = GuiExtend::GuiEventType;
  std::vector<GuiEventHandler::LuaFunc> listeners;
  int calls = 0;
  for (std::int64_t i = 0; i < state.range(0); ++i) listeners.emplace_back([&calls](Node&, UiEvent*) { ++calls; });
  Node& widget = CreateWidgetNode("widget", Node::Create("canvas"));
  const Ref<Node> target = &widget;
  for (auto _ : state) {
    bench::EmptyCachesIfAsked(state);
    for (std::size_t i = 0; i < listeners.size(); ++i) {
      if (i % 2) {
        GuiEventHandler::AddListenerToHead(target, Kind::ON_POINTER_CLICK, listeners[i]);
      } else {
        GuiEventHandler::AddListener(target, Kind::ON_POINTER_CLICK, listeners[i]);
      }
    }
    GuiEventHandlerBase::Of(widget).onPointerClick(widget, nullptr);
    for (const auto& listener : listeners)
      GuiEventHandlerBase::RemoveListener(target, Kind::ON_POINTER_CLICK, listener);
  }
  benchmark::DoNotOptimize(calls);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(AddRelayAndRemoveListeners)->Apply(bench::Counts);

/// What scripts add listeners to, as they reach each: the click of a button, one name of the run's dispatcher, and a
/// widget's relay through GuiEventHandler. `Prepare(kind, count)` makes that many functions and the target;
/// `Run()` adds them all, fires once and removes them, the first first.
constexpr const char* kScriptListeners = R"(
  calls = 0
  local click = GuiExtend.GuiEventType.ON_POINTER_CLICK
  local function widget(...)
    local n = Engine.Node.New("widget")
    for _, component in ipairs({...}) do n:AddComponent(component) end
    return n
  end
  local kinds = {
    event = {
      target = function() return widget("UiRect", "Image", "Engine.Button"):GetComponent("Engine.Button").onClick end,
      add = function(event, f) event:AddListener(f) end,
      fire = function(event) event:Invoke() end,
      remove = function(event, f) event:RemoveListener(f) end},
    dispatcher = {
      target = function() return "bench" end,
      add = GameEvent.HostDispatcher.AddEventListener,
      fire = GameEvent.HostDispatcher.Dispatch,
      remove = GameEvent.HostDispatcher.RemoveEventListener},
    relay = {
      target = function() return widget("UiRect", "Image") end,
      add = function(n, f) GuiEventHandler.AddListener(n, click, f) end,
      fire = GuiEventHandler.InvokeClickListener,
      remove = function(n, f) GuiEventHandler.RemoveListener(n, click, f) end},
  }
  local kind, target, listeners
  function Prepare(name, count)
    kind, target, listeners = kinds[name], kinds[name].target(), {}
    for i = 1, count do listeners[i] = function() calls = calls + 1 end end
  end
  function Run()
    local add, remove = kind.add, kind.remove
    for i = 1, #listeners do add(target, listeners[i]) end
    kind.fire(target)
    for i = 1, #listeners do remove(target, listeners[i]) end
  end)";

/// Scripts add this many listeners of their own to a `kind` of target, fire it once and remove them, the first first.
/// Only that is timed; the script functions are made beforehand.
void AddFireAndRemoveScriptListeners(benchmark::State& state, const char* kind) {
  World world;
  LuaState lua;
  lua.BindTypes();
  lua.DoString(kScriptListeners);
  const Value prepare[] = {kind, static_cast<int>(state.range(0))};
  lua.GetGlobal("Prepare").held()->Call({prepare, 2});
  for (auto _ : state) {
    bench::EmptyCachesIfAsked(state);
    lua.GetGlobal("Run").held()->Call({});
  }
  if (lua.GetGlobal("calls").integer() != state.iterations() * state.range(0)) state.SkipWithError("a listener missed");
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK_CAPTURE(AddFireAndRemoveScriptListeners, event, "event")->Apply(bench::Counts);
BENCHMARK_CAPTURE(AddFireAndRemoveScriptListeners, dispatcher, "dispatcher")->Apply(bench::Counts);
BENCHMARK_CAPTURE(AddFireAndRemoveScriptListeners, relay, "relay")->Apply(bench::Counts);

/// The component of its own that each node of the trees below bears besides its Transform.
class Part : public Component {};

/// A node made below `parent`, with its Part.
Node& AddPartBelow(Node& parent, const char* name) {
  Node& node = Node::Create(name);
  node.SetParent(&parent, Keep::LocalPose);
  node.AddComponent<Part>();
  return node;
}

/// A chain of this many nodes below a new root, each with its Part; gives the root.
Node& BuildChain(std::int64_t length) {
  Node& top = Node::Create("top");
  Node* bottom = &top;
  for (std::int64_t level = 1; level < length; ++level) bottom = &AddPartBelow(*bottom, "link");
  return top;
}

/// A chain of this many nodes, each with a component of its own besides its Transform, is destroyed at once. Only
/// the destruction is timed.
void DestroyChain(benchmark::State& state) {
  World world;
  State<Logger>().SetEnabled(false);
  for (auto _ : state) {
    state.PauseTiming();
    Node& top = BuildChain(state.range(0));
    if (bench::FromEmptyCaches(state)) bench::EvictCaches();
    state.ResumeTiming();
    DestroyImmediate(&top);
    world.Step(kFrame);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(DestroyChain)->Apply(bench::Counts);

/// As many nodes as above, in chains of a count each, which are all built before any is destroyed: the same room as
/// one chain of them all.
void DestroyManyChains(benchmark::State& state) {
  World world;
  State<Logger>().SetEnabled(false);
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<Ref<Node>> tops;
    for (std::int64_t chain = 0; chain < state.range(1); ++chain) tops.emplace_back(&BuildChain(state.range(0)));
    state.ResumeTiming();
    for (const Ref<Node>& top : tops) DestroyImmediate(top);
    world.Step(kFrame);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
}
BENCHMARK(DestroyManyChains)->Apply(bench::Spread);

/// The same for a chain that a script builds, as scripts destroy one: only `Engine.DestroyImmediate` of its top
/// and the frame after it are timed.
void DestroyScriptChain(benchmark::State& state) {
  World world;
  State<Logger>().SetEnabled(false);
  LuaState lua;
  lua.BindTypes();
  lua.DoString(R"(
    function Build(count)
      top = Engine.Node.New("top")
      local bottom = top
      for level = 2, count do
        local link = Engine.Node.New("link")
        link:SetParent(bottom)
        link:AddComponent("Engine.Component")
        bottom = link
      end
      collectgarbage()
    end
    function Destroy() Engine.DestroyImmediate(top) end)");
  const Value count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    lua.GetGlobal("Build").held()->Call({&count, 1});
    if (bench::FromEmptyCaches(state)) bench::EvictCaches();
    state.ResumeTiming();
    lua.GetGlobal("Destroy").held()->Call({});
    world.Step(kFrame);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(DestroyScriptChain)->Apply(bench::Counts);

/// This many children of one node, each with a component of its own, are destroyed one by one, the first first. Only
/// the destruction is timed.
void DestroySiblingsOneByOne(benchmark::State& state) {
  World world;
  State<Logger>().SetEnabled(false);
  for (auto _ : state) {
    state.PauseTiming();
    Node& parent = Node::Create("parent");
    std::vector<Ref<Node>> children;
    for (std::int64_t i = 0; i < state.range(0); ++i) children.emplace_back(&AddPartBelow(parent, "child"));
    if (bench::FromEmptyCaches(state)) bench::EvictCaches();
    state.ResumeTiming();
    for (const Ref<Node>& child : children) DestroyImmediate(child);
    world.Step(kFrame);
    state.PauseTiming();
    DestroyImmediate(&parent);
    world.Step(kFrame);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(DestroySiblingsOneByOne)->Apply(bench::Counts);

/// Each of the children that the benchmark's count gives `parent` is moved in turn by `move`.
void MoveSiblings(benchmark::State& state, const std::function<void(Node& child, int count)>& move) {
  World world;
  Node& parent = Node::Create("parent");
  std::vector<Node*> children;
  for (std::int64_t i = 0; i < state.range(0); ++i) {
    Node& child = Node::Create("child");
    child.SetParent(&parent, Keep::LocalPose);
    children.push_back(&child);
  }
  const int count = static_cast<int>(children.size());
  for (auto _ : state) {
    bench::EmptyCachesIfAsked(state);
    for (Node* child : children) move(*child, count);
    benchmark::DoNotOptimize(parent.GetChild(0));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

/// Each of this many children of one node is put first in turn, which reverses their order.
void PutSiblingsFirst(benchmark::State& state) {
  MoveSiblings(state, [](Node& child, int) { child.SetAsFirstSibling(); });
}
BENCHMARK(PutSiblingsFirst)->Apply(bench::Counts);

/// Each of this many children of one node is put in the middle of them in turn.
void PutSiblingsInTheMiddle(benchmark::State& state) {
  MoveSiblings(state, [](Node& child, int count) { child.SetSiblingIndex(count / 2); });
}
BENCHMARK(PutSiblingsInTheMiddle)->Apply(bench::Counts);

/// The floor under the benchmarks of nodes above: as many blocks as a node, its Transform and its Part take are
/// made in their order, and the timed part only writes to each in that order and gives it back. What this costs for
/// a hundred times as many is what the machine's memory alone makes of that much room.
void TouchAndFreeBlocksOfNodes(benchmark::State& state) {
  constexpr std::size_t sizes[] = {sizeof(engine::Node), sizeof(engine::Transform), sizeof(Part)};
  constexpr std::size_t last = std::min({sizes[0], sizes[1], sizes[2]}) - 1;
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<unsigned char*> blocks;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
      for (const std::size_t size : sizes) blocks.push_back(new unsigned char[size]);
    }
    if (bench::FromEmptyCaches(state)) bench::EvictCaches();
    state.ResumeTiming();
    for (unsigned char* block : blocks) {
      block[0] = 1;
      block[last] = 1;
      benchmark::DoNotOptimize(block);
      delete[] block;
    }
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(TouchAndFreeBlocksOfNodes)->Apply(bench::Counts);

}  // namespace
