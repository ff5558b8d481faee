#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "caches.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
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

/// The component of its own that each node of the trees below bears besides its Transform.
class Part : public Component {};

/// A node made below `parent`, with its Part.
Node& AddPartBelow(Node& parent, const char* name) {
  Node& node = Node::Create(name);
  node.SetParent(&parent, Keep::LocalPose);
  node.AddComponent<Part>();
  return node;
}

/// A chain of this many nodes, each with a component of its own besides its Transform, is destroyed at once. Only
/// the destruction is timed.
void DestroyChain(benchmark::State& state) {
  World world;
  State<Logger>().SetEnabled(false);
  for (auto _ : state) {
    state.PauseTiming();
    Node& top = Node::Create("top");
    Node* bottom = &top;
    for (std::int64_t level = 1; level < state.range(0); ++level) bottom = &AddPartBelow(*bottom, "link");
    if (bench::FromEmptyCaches(state)) bench::EvictCaches();
    state.ResumeTiming();
    DestroyImmediate(&top);
    world.Step(kFrame);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(DestroyChain)->Apply(bench::Counts);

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
