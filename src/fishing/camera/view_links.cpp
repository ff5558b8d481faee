/*
 * Reads single values out of the view's fish and float and out of the manager, so callers need no
 * includes for those classes. Each function checks that its owner exists first.
 */
#include "fishing/camera/view_links.h"

#include "fishing/facade/fishing_manager.h"
#include "fishing/fish/fish_object.h"
#include "fishing/floats/floats_object.h"
#include "fishing/view/fishing_object.h"

namespace Fishing::CameraX::ViewLinks {

using engine::Ref;
using engine::Transform;

Ref<Transform> FishRoot(FishingObject& view) { return view.fish ? view.fish->root : nullptr; }

Ref<Transform> FishSpinPivot(FishingObject& view) { return view.fish ? view.fish->rotate2 : nullptr; }

// Overwrites all four rocking values together, so a rock in progress takes the new ones at once.
// With no fish it does nothing.
void RockFish(FishingObject& view, float angleMax, float angleFactor, float time, float speed) {
  if (!view.fish) return;
  FishObject& fish = *view.fish;
  fish.fishRockAngleMax = angleMax;
  fish.fishRockAngleFactor = angleFactor;
  fish.fishRockTime = time;
  fish.fishRockSpeed = speed;
}

Ref<Transform> FloatsRoot(FishingObject& view) { return view.floats ? view.floats->root : nullptr; }

// Asks Exists before Instance and answers 1 while there is no manager.
float BGMVolume() { return FishingManager::Exists() ? FishingManager::Instance().BGMVolume() : 1; }

float SFXVolume() { return FishingManager::Exists() ? FishingManager::Instance().SFXVolume() : 1; }

}  // namespace Fishing::CameraX::ViewLinks
