/*
 * Combines the enabled groups on a node and above it into one state, and carries word of changed
 * groups down to the widgets below. Setters and activation queue the node in GroupChanges on two
 * lists, one for forgetting remembered answers and one for telling widgets. InteractableAt empties
 * the first before it trusts a memo, while the second waits for Tell. `alpha` and `blocksRaycasts`
 * are plain fields, so writing them queues nothing, and InteractableAt remembers neither.
 */
#include "engine/widgets/canvas/canvas_group.h"

#include <unordered_set>
#include <vector>

#include "engine/widgets/canvas/canvas_parts.h"
#include "engine/widgets/canvas/canvases.h"

namespace engine {
namespace {

/// The group that counts on the node, if any.
const CanvasGroup* EnabledGroup(const Node& node) {
  const auto group = node.GetComponent<CanvasGroup>();
  return group && group->enabled() ? group.get() : nullptr;
}

/// The widget that remembers InteractableAt's answers for its node.
const Widget* Memo(const Node& node) {
  // The first widget in component order holds the memo. A node without one has its answer worked
  // out again each time.
  for (const auto& component : node.components().subspan(1)) {
    if (const auto* widget = dynamic_cast<const Widget*>(component.get())) return widget;
  }
  return nullptr;
}

}  // namespace

void CanvasGroup::SetInteractable(bool interactable) {
  if (Change(interactable_, interactable)) TellWidgets();
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
  if (Change(ignoreParentGroups_, ignore)) TellWidgets();
}

void CanvasGroup::Offer(CanvasParts& parts) {
  if (IsActive()) parts.group = this;
}

void CanvasGroup::TellWidgets() { State<GroupChanges>().Add(node()); }

// Below an inactive node nothing is remembered that outlasts its next activation, and no widget is active to hear.
void GroupChanges::Add(Node& node) {
  if (!node.activeInHierarchy()) return;
  // Asked for only so that it exists, since its constructor schedules the Layout step that calls
  // Tell.
  State<Canvases>();
  unforgotten_.emplace_back(node);
  untold_.emplace_back(node);
}

// A walk stops at a node that the walk from another changed group has reached.
template <class Visit>
void GroupChanges::ForEachWidgetBelow(std::vector<Ref<Node>> tops, Visit&& visit) {
  std::unordered_set<const Node*> reached;
  std::vector<const Node*> walk;
  for (const Ref<Node>& top : tops) {
    // A node may have been destroyed or turned off since it was queued.
    if (!top || !top->activeInHierarchy()) continue;
    walk.assign(1, top.get());
    while (!walk.empty()) {
      const Node& node = *walk.back();
      walk.pop_back();
      if (!reached.insert(&node).second) continue;
      for (const auto& component : node.components().subspan(1)) {
        if (auto* widget = dynamic_cast<Widget*>(component.get())) visit(*widget);
      }
      for (const Node* child : node.children()) {
        // The walk starts at a node active in the hierarchy and enters only children that are on
        // themselves, so each node it reaches is active too.
        if (child->activeSelf()) walk.push_back(child);
      }
    }
  }
}

void GroupChanges::Forget() {
  if (unforgotten_.empty()) return;
  ForEachWidgetBelow(std::exchange(unforgotten_, {}), [](Widget& widget) { widget.groupsSeen_ = {}; });
}

void GroupChanges::Tell() {
  if (untold_.empty()) return;
  Forget();
  // Gathered before any is told, because OnGroupChanged may destroy or disable widgets or change
  // the tree during the walk. A group changed by a listener lands in the emptied list and waits
  // for the next Tell.
  std::vector<Ref<Widget>> widgets;
  ForEachWidgetBelow(std::exchange(untold_, {}), [&widgets](Widget& widget) { widgets.emplace_back(widget); });
  for (const Ref<Widget>& widget : widgets) {
    if (widget && widget->IsActive()) widget->OnGroupChanged();
  }
}

GroupState GroupStateBelow(const GroupState& above, const Node& node) {
  const CanvasGroup* group = EnabledGroup(node);
  if (!group) return above;
  // A group with alpha 0.5 below a state of 0.5 gives 0.25; if it ignores its parents it gives
  // 0.5, and the flags above it are dropped likewise.
  const GroupState inherited = group->ignoreParentGroups() ? GroupState{} : above;
  return {.alpha = Clamp01(group->alpha) * inherited.alpha,
          .interactable = group->interactable() && inherited.interactable,
          .blocksRaycasts = group->blocksRaycasts && inherited.blocksRaycasts};
}

GroupState GroupStateAt(const Node& node) {
  GroupState state;
  for (const Node* above = &node; above; above = above->parent().get()) {
    const CanvasGroup* group = EnabledGroup(*above);
    if (!group) continue;
    state.alpha *= Clamp01(group->alpha);
    state.interactable &= group->interactable();
    state.blocksRaycasts &= group->blocksRaycasts;
    // Breaks only after the group's own values are counted: it shuts out those above it, not
    // itself.
    if (group->ignoreParentGroups()) break;
  }
  return state;
}

bool InteractableAt(const Node& node) {
  State<GroupChanges>().Forget();
  const auto known = [](const Widget* memo, const Node& at) {
    // The two stamps catch a node that has been moved or turned on again since its answer was
    // stored, which GroupChanges does not record.
    return memo && at.activeInHierarchy() && memo->groupsSeen_.known &&
           memo->groupsSeen_.movedSince == at.movedSince() && memo->groupsSeen_.activeSince == at.activeSince();
  };

  // Up to the top, to a group that ignores those above, or to a node whose answer is known.
  struct Passed {
    const Node* node;
    const Widget* memo;
  };
  std::vector<Passed> path;
  bool above = true;
  for (const Node* at = &node; at; at = at->parent().get()) {
    const Widget* memo = Memo(*at);
    if (known(memo, *at)) {
      above = memo->groupsSeen_.interactable;
      break;
    }
    // Pushed before the check for an ignoring group, so that the way down includes that group's
    // own setting. `above` is still true then, as it is past the top.
    path.push_back({at, memo});
    const CanvasGroup* group = EnabledGroup(*at);
    if (group && group->ignoreParentGroups()) break;
  }
  // Then down again, remembering each answer on the way.
  for (auto passed = path.rbegin(); passed != path.rend(); ++passed) {
    // Only `interactable` is carried down; the alpha and raycast flag of this temporary state are
    // defaults that nobody reads.
    above = GroupStateBelow({.interactable = above}, *passed->node).interactable;
    if (passed->memo && passed->node->activeInHierarchy()) {
      passed->memo->groupsSeen_ = {true, passed->node->movedSince(), passed->node->activeSince(), above};
    }
  }
  return above;
}

}  // namespace engine
