#include "engine/widgets/canvas/canvas_group.h"

#include "engine/widgets/canvas/canvas_parts.h"

namespace engine {

void CanvasGroup::SetInteractable(bool interactable) {
  if (Change(interactable_, interactable)) TellWidgets();
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
  if (Change(ignoreParentGroups_, ignore)) TellWidgets();
}

void CanvasGroup::Offer(CanvasParts& parts) {
  if (IsActive()) parts.group = this;
}

void CanvasGroup::TellWidgets() {
  if (!node().activeInHierarchy()) return;
  for (const Ref<Widget>& widget : node().GetComponentsInChildren<Widget>()) {
    if (widget && widget->IsActive()) widget->OnGroupChanged();
  }
}

GroupState GroupStateAt(const Node& node) {
  GroupState state;
  for (const Node* above = &node; above; above = above->parent().get()) {
    const auto group = above->GetComponent<CanvasGroup>();
    if (!group || !group->enabled()) continue;
    state.alpha *= Clamp01(group->alpha);
    state.interactable &= group->interactable();
    state.blocksRaycasts &= group->blocksRaycasts;
    if (group->ignoreParentGroups()) break;
  }
  return state;
}

}  // namespace engine
