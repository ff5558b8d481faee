#pragma once

#include "engine/widgets/canvas/canvas_group.h"
#include "engine/world/component.h"

namespace UI {

/// A group alpha that fades the 3D effects and meshes inside a window too: every material below that has "_Alpha"
/// takes the alpha. Without a group-alpha component on its node only the materials fade.
class UICanvasGroup : public engine::Component {
 public:
  float _Alpha = 1;

  float alpha() const { return _Alpha; }
  void SetAlpha(float alpha);

  bool interactable() const { return _CanvasGroup && _CanvasGroup->interactable(); }
  void SetInteractable(bool interactable);
  bool blocksRaycasts() const { return _CanvasGroup && _CanvasGroup->blocksRaycasts; }
  void SetBlocksRaycasts(bool blocks);
  bool ignoreParentGroups() const { return _CanvasGroup && _CanvasGroup->ignoreParentGroups(); }
  void SetIgnoreParentGroups(bool ignore);
  bool IsRaycastLocationValid(engine::Vector2 sp, const engine::Ref<engine::Camera>& eventCamera) const;

 private:
  void OnCreate() override { _CanvasGroup = node().GetComponent<engine::CanvasGroup>(); }

  engine::Ref<engine::CanvasGroup> _CanvasGroup;
};

}  // namespace UI
