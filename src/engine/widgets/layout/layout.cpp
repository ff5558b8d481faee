#include "engine/widgets/layout/layout.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/context.h"
#include "engine/core/log.h"
#include "engine/core/scope_exit.h"
#include "engine/widgets/canvas/canvases.h"
#include "engine/widgets/layout/layout_group.h"
#include "engine/world/world.h"

namespace engine {
namespace {

/// One layout can make another due. Whatever still is after this many rounds waits for the next frame.
constexpr int kMostRounds = 16;

LayoutController* ControllerOf(Component& component) {
  return component.isActiveAndEnabled() ? dynamic_cast<LayoutController*>(&component) : nullptr;
}

// By index, since a change of size runs hooks that may change the tree.
void ApplyOwn(Node& node, int axis) {
  for (const bool children : {false, true}) {
    for (std::size_t i = 0; i < node.components().size(); ++i) {
      LayoutController* controller = ControllerOf(*node.components()[i]);
      if (controller && controller->controlsChildren() == children) Guarded([&] { controller->ApplyLayout(axis); });
    }
  }
}

/// How deep each node lies, each found by walking up only as far as a node already measured.
class Depths {
 public:
  int Of(const Node& node) {
    std::vector<const Node*> path;
    const Node* at = &node;
    int depth = -1;
    for (; at; at = at->parent().get()) {
      if (const auto known = known_.find(at); known != known_.end()) {
        depth = known->second;
        break;
      }
      path.push_back(at);
    }
    for (auto step = path.rbegin(); step != path.rend(); ++step) known_[*step] = ++depth;
    return depth;
  }

 private:
  std::unordered_map<const Node*, int> known_;
};

class Vote {
 public:
  void Cast(float value, int priority) {
    if (!(value >= 0) || priority < priority_) return;
    value_ = priority > priority_ ? value : std::max(value_, value);
    priority_ = priority;
  }
  float value() const { return value_; }

 private:
  float value_ = 0;
  int priority_ = std::numeric_limits<int>::min();
};

/// What the node's own sources ask for, measuring its children as they need them.
LayoutSizes MeasureOwn(const Node& node, int axis) {
  Vote min, preferred, flexible;
  for (const auto& component : node.components()) {
    auto* source = component->isActiveAndEnabled() ? dynamic_cast<LayoutSource*>(component.get()) : nullptr;
    if (!source) continue;
    const LayoutSizes sizes = source->MeasureLayout(axis);
    min.Cast(sizes.min, source->layoutPriority());
    preferred.Cast(sizes.preferred, source->layoutPriority());
    flexible.Cast(sizes.flexible, source->layoutPriority());
  }
  return {min.value(), std::max(min.value(), preferred.value()), flexible.value()};
}

bool MeasuresChildren(const Node& node, int axis) {
  for (const auto& component : node.components()) {
    const auto* source = component->isActiveAndEnabled() ? dynamic_cast<LayoutSource*>(component.get()) : nullptr;
    if (source && source->MeasuresChildren(axis)) return true;
  }
  return false;
}

}  // namespace

LayoutSizes Measure(const Node& node, int axis) { return State<Layouts>().Measure(node, axis); }

// Children first, with a stack of its own, so that each source finds the sizes of the children it measures already
// known, however deep they nest.
LayoutSizes Layouts::Measure(const Node& top, int axis) {
  const World& world = World::Current();
  if (measuredShape_ != world.shapeChanges() || measuredLastId_ != world.lastInstanceId()) {
    ForgetAllMeasures();
    measuredShape_ = world.shapeChanges();
    measuredLastId_ = world.lastInstanceId();
  }
  auto& measured = measured_[axis == 0 ? 0 : 1];
  if (const auto known = measured.find(&top); known != measured.end()) return known->second;

  ++measuring_;
  const ScopeExit done([this] {
    if (--measuring_ == 0 && applying_ == 0) {
      ForgetAllMeasures();
    }
  });
  struct Visit {
    const Node* node;
    bool childrenQueued;
  };
  std::vector<Visit> walk{{&top, false}};
  while (!walk.empty()) {
    Visit& visit = walk.back();
    const Node* node = visit.node;
    if (measured.contains(node)) {
      walk.pop_back();
    } else if (!visit.childrenQueued) {
      visit.childrenQueued = true;
      if (!MeasuresChildren(*node, axis)) continue;
      for (const Node* child : node->children()) {
        if (child->activeSelf() && !measured.contains(child)) walk.push_back({child, false});
      }
    } else {
      walk.pop_back();
      const LayoutSizes sizes = MeasureOwn(*node, axis);
      measured[node] = sizes;
    }
  }
  return measured.at(&top);
}

void Layouts::ForgetMeasures(const Node& node) {
  for (auto& measured : measured_) {
    if (measured.empty()) continue;
    measured.erase(&node);
    for (const Node* at = node.parent().get(); at && measured.erase(at) > 0; at = at->parent().get()) {
    }
  }
}

// Clearing a map costs its room, which a deep tree once measured leaves large: only the maps that hold anything are.
void Layouts::ForgetAllMeasures() {
  for (auto& measured : measured_) {
    if (!measured.empty()) measured.clear();
  }
}

// The roots are found at the flush, where one walk serves every node marked below the same root.
void Layouts::MarkDirty(Node& node) {
  ForgetMeasures(node);
  if (marked_.empty() || marked_.back().node.get() != &node || marked_.back().at != clock_) {
    marked_.push_back({&node, clock_});
  }
}

void Layouts::Count(const Node& node, const LayoutController& controller, int change) {
  if (change < 0 && !controllers_.contains(&node)) return;
  Controllers& counts = controllers_[&node];
  counts.all += change;
  if (controller.controlsChildren()) counts.ofChildren += change;
  if (counts.all <= 0) controllers_.erase(&node);
}

bool Layouts::HasController(const Node& node) const { return controllers_.contains(&node); }

bool Layouts::ControlsChildren(const Node& node) const {
  const auto counts = controllers_.find(&node);
  return counts != controllers_.end() && counts->second.ofChildren > 0;
}

bool Layouts::WasRebuilding(const Node& node, std::uint64_t at) const {
  const auto spans = rebuilt_.find(node.instanceId());
  if (spans == rebuilt_.end()) return false;
  const auto after = std::ranges::upper_bound(spans->second, at, {}, &Span::begin);
  return after != spans->second.begin() && at < std::prev(after)->end;
}

void Layouts::AddRoot(Node& root) {
  if (dirty_.empty() || dirty_.back().get() != &root) dirty_.emplace_back(&root);
}

void Layouts::ResolveMarked() {
  std::unordered_map<const Node*, Node*> rootOf;
  std::vector<const Node*> path;
  for (const Mark& mark : std::exchange(marked_, {})) {
    if (!mark.node) continue;
    Node* at = mark.node.get();
    path.clear();
    while (!rootOf.contains(at) && at->parent() && ControlsChildren(*at->parent())) {
      path.push_back(at);
      at = at->parent().get();
    }
    Node* root = rootOf.try_emplace(at, at).first->second;
    for (const Node* below : path) rootOf[below] = root;
    if (HasController(*root) && !WasRebuilding(*root, mark.at)) AddRoot(*root);
  }
  rebuilt_.clear();
}

void Layouts::Observe(Ref<LayoutObserver> observer) {
  if (!observer) return;
  const auto [place, added] = observerPlaces_.try_emplace(observer.get(), observers_.size());
  if (!added && observers_[place->second] == observer) return;
  place->second = observers_.size();
  observers_.push_back(std::move(observer));
}

void Layouts::RebuildNow(Node& node) {
  if (!inProgress_.insert(&node).second) return;
  // What is marked meanwhile below this node is left to it.
  rebuilt_[node.instanceId()].push_back({++clock_, std::numeric_limits<std::uint64_t>::max()});
  const ScopeExit done([this, &node, id = node.instanceId()] {
    rebuilt_[id].back().end = ++clock_;
    inProgress_.erase(&node);
  });
  ++rebuildCount_;
  Apply(node, 0);
  Apply(node, 1);
}

// Depth first, parents before their children, each by index since a change of size runs hooks that may change the
// tree. A node without a controller of its own ends its branch.
void Layouts::Apply(Node& top, int axis) {
  if (!HasController(top)) return;
  ++applying_;
  const ScopeExit done([this] {
    if (--applying_ == 0 && measuring_ == 0) {
      ForgetAllMeasures();
    }
  });
  ApplyOwn(top, axis);
  struct Level {
    Ref<Node> node;
    int next = 0;
  };
  std::vector<Level> levels{{&top}};
  while (!levels.empty()) {
    Node* node = levels.back().node.get();
    if (!node || levels.back().next >= node->childCount()) {
      levels.pop_back();
      continue;
    }
    Node& child = node->GetChild(levels.back().next++);
    if (!HasController(child)) continue;
    ApplyOwn(child, axis);
    levels.push_back({&child});
  }
}

void Layouts::Flush() {
  if (rebuilding()) return;
  flushing_ = true;
  const ScopeExit done([this] { flushing_ = false; });
  const auto observers = std::exchange(observers_, {});
  observerPlaces_.clear();
  const auto tell = [&observers](RebuildPhase phase) {
    for (const Ref<LayoutObserver>& observer : observers) {
      if (observer) Guarded([&] { observer->Rebuild(phase); });
    }
  };
  tell(RebuildPhase::PreLayout);
  for (int round = 0; round < kMostRounds; ++round) {
    groups_.ForEach([](LayoutGroup& group) { group.WatchChildren(); });
    ResolveMarked();
    if (dirty_.empty()) break;
    RunRound();
  }
  tell(RebuildPhase::PostLayout);
}

// Outer trees go first, since they give the inner ones their room.
void Layouts::RunRound() {
  struct Root {
    int depth, id;
    Ref<Node> node;
  };
  std::vector<Root> roots;
  Depths depths;
  for (const Ref<Node>& node : std::exchange(dirty_, {})) {
    if (node) roots.push_back({depths.Of(*node), node->instanceId(), node});
  }
  std::ranges::sort(roots, {}, [](const Root& root) { return std::pair(root.depth, root.id); });
  roots.erase(std::ranges::unique(roots, {}, &Root::id).begin(), roots.end());
  for (const Root& root : roots) {
    if (root.node) RebuildNow(*root.node);
  }
}

void LayoutWidget::SetLayoutDirty() {
  if (IsActive()) State<Layouts>().MarkDirty(node());
}

void LayoutWidget::OnEnable() {
  State<Canvases>();
  rect();
  if (const auto* controller = dynamic_cast<const LayoutController*>(this))
    State<Layouts>().Count(node(), *controller, 1);
  SetLayoutDirty();
}

void LayoutWidget::OnDisable() {
  if (const auto* controller = dynamic_cast<const LayoutController*>(this)) {
    State<Layouts>().Count(node(), *controller, -1);
  }
  State<Layouts>().MarkDirty(node());
}

}  // namespace engine
