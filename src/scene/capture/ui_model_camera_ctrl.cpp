/*
 * Routes the camera of one slot at a time into a render texture that a raw image displays.
 * SetImage binds texture and widget, then hides every slot before it shows the chosen one;
 * OnUpdate turns the root of that slot, and Dispose hides and unbinds again. The methods share the
 * texture, the widget and the visible index.
 */
#include "scene/capture/ui_model_camera_ctrl.h"

#include "foundation/objects/engine_utils.h"

namespace Game::CameraX {

using namespace engine;
using GameBase::UtilsExt::EngineUtils::SetGameObjectActive;

UIModelDisplay UIModelCameraCtrl::Slot(int index) const {
  return index >= 0 && index < std::ssize(_DisplayList) ? _DisplayList[index].value_or(UIModelDisplay())
                                                        : UIModelDisplay();
}

void UIModelCameraCtrl::SetImage(const Ref<RawImage>& image, int index, int width, int height) {
  if (!image) return;
  // Dispose clears _Image, so the same widget passes this test again afterwards and gets a new
  // texture.
  if (image != _Image) {
    const Rect area = image->node().rect()->rect();
    // Made first: a size that is refused must not cost the picture that is shown.
    auto texture = std::make_shared<RenderTexture>(width > 0 ? width : Truncate(area.width),
                                                   height > 0 ? height : Truncate(area.height), 16);
    SetEnabled(true);
    Unbind();
    _RT = std::move(texture);
    _Image = image;
    image->SetTexture(_RT);
  }

  _VisibleRootIndex = index;
  // Must come before the camera is set up, because it clears targetTexture on each slot. An index
  // out of range ends with all slots hidden.
  HideSlots();
  const UIModelDisplay slot = Slot(index);
  if (slot._Camera) slot._Camera->targetTexture = _RT;
  if (slot._Root && slot._Root->parent()) {
    slot._Root->node().SetActive(true);
    SetGameObjectActive(slot._Root->parent(), true);
  }
}

void UIModelCameraCtrl::Dispose() {
  _VisibleRootIndex = -1;
  SetEnabled(false);
  HideSlots();
  Unbind();
}

void UIModelCameraCtrl::OnUpdate() {
  const UIModelDisplay slot = Slot(_VisibleRootIndex);
  if (slot._Root) slot._Root->Rotate(Vector3::Up(), slot._RotateSpeed);
}

void UIModelCameraCtrl::HideSlots() {
  for (const auto& slot : _DisplayList) {
    if (slot && slot->_Root) SetGameObjectActive(slot->_Root->parent(), false);
    if (slot && slot->_Camera) slot->_Camera->targetTexture = nullptr;
  }
}

void UIModelCameraCtrl::Unbind() {
  if (const auto image = std::exchange(_Image, nullptr)) image->SetTexture(nullptr);
  DestroyImmediate(std::exchange(_RT, nullptr));
}

}  // namespace Game::CameraX
