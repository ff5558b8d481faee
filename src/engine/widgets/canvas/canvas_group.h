#pragma once

#include <vector>

#include "engine/widgets/widget.h"

namespace engine {

/// Fades its node with all below it, and says whether they take input.
class CanvasGroup final : public Widget {
 public:
  float alpha = 1;
  bool blocksRaycasts = true;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool ignore);

  bool IsRaycastLocationValid(Vector2 /*screenPoint*/, const Ref<Camera>& /*camera*/) const { return blocksRaycasts; }
  /// The alpha of what it holds, given that of the groups above.
  float AlphaBelow(float above) const { return Clamp01(alpha) * (ignoreParentGroups_ ? 1 : above); }

 private:
  /// The widgets below a node that is being turned on start after the group, and read its state themselves.
  void OnEnable() override {
    if (!node().turningOn()) TellWidgets();
  }
  void OnDisable() override { TellWidgets(); }
  void Offer(CanvasParts& parts) override;
  void TellWidgets();

  bool interactable_ = true;
  bool ignoreParentGroups_ = false;
};

/// The changes of groups that the nodes below them are still to hear of: `State<GroupChanges>()`. What InteractableAt
/// remembered below a changed group is forgotten before it is next asked, and the widgets hear of the change before
/// the frame's fades and layout. Each node is reached once for all the changes in between, however many groups above
/// it have changed, so that changing every group of a chain costs in proportion to the chain.
class GroupChanges {
 public:
  void Add(Node& node);
  /// Forgets what InteractableAt remembered below the groups that have changed since.
  void Forget();
  /// Tells the active widgets below the groups that have changed since.
  void Tell();

 private:
  /// Calls `visit(Widget&)` for the widgets of the active nodes below the nodes, each node once.
  template <class Visit>
  static void ForEachWidgetBelow(std::vector<Ref<Node>> tops, Visit&& visit);

  std::vector<Ref<Node>> unforgotten_, untold_;
};

/// What the enabled groups on a node and above it come to.
struct GroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
};

/// The state on `node`, given that on its parent.
GroupState GroupStateBelow(const GroupState& above, const Node& node);
GroupState GroupStateAt(const Node& node);
/// The same as `GroupStateAt(node).interactable`, but remembered on the widgets on the way, so that asking for every
/// node of a tree costs in proportion to the tree.
bool InteractableAt(const Node& node);

}  // namespace engine
