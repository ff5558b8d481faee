#pragma once

#include <optional>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/widgets/graphics/image.h"

namespace Game::CameraX {

/// One slot of the model view. The parent of `_Root` holds the whole slot, its camera included.
struct UIModelDisplay {
  engine::Ref<engine::Transform> _Root;
  engine::Ref<engine::Transform> _ModelParent;  ///< Where the scripts put the model.
  engine::Ref<engine::Camera> _Camera;
  engine::Ref<engine::Animator> _Animator;
  float _RotateSpeed = 0;  ///< Degrees a frame.
};

/// Shows one of several model slots, spinning, in a window's raw image.
class UIModelCameraCtrl : public engine::Component {
 public:
  std::vector<std::optional<UIModelDisplay>> _DisplayList;

  engine::Transform& GetPivot() const { return transform(); }
  // None for an index that names no slot.
  engine::Ref<engine::Camera> GetCamera(int index) const { return Slot(index)._Camera; }
  engine::Ref<engine::Animator> GetAnimator(int index) const { return Slot(index)._Animator; }
  engine::Ref<engine::Transform> GetModelParent(int index) const { return Slot(index)._ModelParent; }
  engine::Ref<engine::Transform> GetModelRoot(int index) const { return Slot(index)._Root; }
  engine::Ref<engine::Transform> GetVisibleModelRoot() const { return GetModelRoot(_VisibleRootIndex); }
  const std::shared_ptr<engine::RenderTexture>& GetRT() const { return _RT; }

  /// Shows that slot alone, or none. Only another widget than the last gets a new texture, for which a side that is not
  /// above 0 is the widget's own.
  void SetImage(const engine::Ref<engine::RawImage>& image, int index, int width, int height);
  void Dispose();

 private:
  void OnUpdate() override;

  /// An empty one for an index that names no slot.
  UIModelDisplay Slot(int index) const;
  void HideSlots();
  void Unbind();

  std::shared_ptr<engine::RenderTexture> _RT;
  engine::Ref<engine::RawImage> _Image;
  int _VisibleRootIndex = -1;
};

}  // namespace Game::CameraX
