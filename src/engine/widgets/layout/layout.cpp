#include "engine/widgets/layout/layout.h"

#include <algorithm>

#include "engine/core/context.h"
#include "engine/core/log.h"
#include "engine/core/scope_exit.h"
#include "engine/widgets/canvas/canvases.h"
#include "engine/widgets/layout/layout_group.h"

namespace engine {
namespace {

/// One layout can make another due. Whatever still is after this many rounds waits for the next frame.
constexpr int kMostRounds = 16;

LayoutController* ControllerOf(Component& component) {
  return component.isActiveAndEnabled() ? dynamic_cast<LayoutController*>(&component) : nullptr;
}

bool HasController(const Node& node) {
  return std::ranges::any_of(node.components(), [](const auto& component) { return ControllerOf(*component); });
}

bool ControlsChildren(const Node& node) {
  return std::ranges::any_of(node.components(), [](const auto& component) {
    const LayoutController* controller = ControllerOf(*component);
    return controller && controller->controlsChildren();
  });
}

int DepthOf(const Node& node) { return node.parent() ? DepthOf(*node.parent()) + 1 : 0; }

// By index, since a change of size runs hooks that may change the tree.
void Apply(Node& node, int axis) {
  if (!HasController(node)) return;
  for (const bool children : {false, true}) {
    for (std::size_t i = 0; i < node.components().size(); ++i) {
      LayoutController* controller = ControllerOf(*node.components()[i]);
      if (controller && controller->controlsChildren() == children) Guarded([&] { controller->ApplyLayout(axis); });
    }
  }
  for (int i = 0; i < node.childCount(); ++i) Apply(node.GetChild(i), axis);
}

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

}  // namespace

LayoutSizes Measure(const Node& node, int axis) {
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

void Layouts::MarkDirty(Node& node) {
  Node* root = &node;
  while (root->parent() && ControlsChildren(*root->parent())) root = root->parent().get();
  if (!HasController(*root) || std::ranges::count(inProgress_, root) > 0) return;
  if (dirty_.empty() || dirty_.back().get() != root) dirty_.emplace_back(root);
}

void Layouts::Observe(Ref<LayoutObserver> observer) {
  if (std::find(observers_.begin(), observers_.end(), observer) == observers_.end()) observers_.push_back(observer);
}

void Layouts::RebuildNow(Node& node) {
  if (std::ranges::count(inProgress_, &node) > 0) return;
  inProgress_.push_back(&node);
  const ScopeExit done([this] { inProgress_.pop_back(); });
  ++rebuildCount_;
  Apply(node, 0);
  Apply(node, 1);
}

void Layouts::Flush() {
  if (rebuilding()) return;
  flushing_ = true;
  const ScopeExit done([this] { flushing_ = false; });
  const auto observers = std::exchange(observers_, {});
  const auto tell = [&observers](RebuildPhase phase) {
    for (const Ref<LayoutObserver>& observer : observers) {
      if (observer) Guarded([&] { observer->Rebuild(phase); });
    }
  };
  tell(RebuildPhase::PreLayout);
  for (int round = 0; round < kMostRounds; ++round) {
    groups_.ForEach([](LayoutGroup& group) { group.WatchChildren(); });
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
  for (const Ref<Node>& node : std::exchange(dirty_, {})) {
    if (node) roots.push_back({DepthOf(*node), node->instanceId(), node});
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
  SetLayoutDirty();
}

void LayoutWidget::OnDisable() { State<Layouts>().MarkDirty(node()); }

}  // namespace engine
