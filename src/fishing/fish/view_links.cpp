#include "fishing/fish/view_links.h"

#include <functional>

#include "fishing/view/fishing_object.h"

// The camera part and the cast display are built beside the hooked fish; until both are in the tree, the links do
// what a view without those parts would.
#if __has_include("fishing/camera/camera_object.h") && __has_include("fishing/cast/cast_ctrl.h")
#define FISHING_FISH_LINKED 1
#include "fishing/camera/camera_object.h"
#include "fishing/cast/cast_ctrl.h"
#endif

namespace Fishing::Fish::ViewLinks {

#ifdef FISHING_FISH_LINKED

void QuietFight(FishingObject& view) {
  if (!view.cameraX) return;
  CameraX::CameraObject& camera = *view.cameraX;
  if (camera.AudioSourceFightBGM) camera.AudioSourceFightBGM->Stop();
  // The camera's next mix applies them.
  camera.environmentBGMVolume = 1;
  camera.environmentSFXVolume = 1;
}

void RippleWater(FishingObject& view) {
  if (view.cameraX) view.cameraX->SetCameraRippleEnable(true, nullptr);
}

engine::Ref<engine::Transform> FishJumpParent(FishingObject& view) {
  return view._CastCtrl ? view._CastCtrl->TransFishJumpParent() : nullptr;
}

#else

void QuietFight(FishingObject&) {}

void RippleWater(FishingObject&) {}

engine::Ref<engine::Transform> FishJumpParent(FishingObject&) { return nullptr; }

#endif

}  // namespace Fishing::Fish::ViewLinks
