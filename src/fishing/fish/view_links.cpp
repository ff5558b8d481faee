/*
 * Passes the fish's requests on to the view's camera and cast display. Either link may be unset: a
 * camera request then does nothing, and the jump parent comes back null.
 */
#include "fishing/fish/view_links.h"

#include "fishing/camera/camera_object.h"
#include "fishing/cast/cast_ctrl.h"
#include "fishing/view/fishing_object.h"

namespace Fishing::Fish::ViewLinks {

void QuietFight(FishingObject& view) {
  if (!view.cameraX) return;
  CameraX::CameraObject& camera = *view.cameraX;
  if (camera.AudioSourceFightBGM) camera.AudioSourceFightBGM->Stop();
  // The camera's next mix applies them.
  camera.environmentBGMVolume = 1;
  // Without a camera the early return leaves music and volumes alone.
  camera.environmentSFXVolume = 1;
}

void RippleWater(FishingObject& view) {
  if (view.cameraX) view.cameraX->SetCameraRippleEnable(true, nullptr);
}

engine::Ref<engine::Transform> FishJumpParent(FishingObject& view) {
  return view._CastCtrl ? view._CastCtrl->TransFishJumpParent() : nullptr;
}

}  // namespace Fishing::Fish::ViewLinks
