#include "fishing/camera/view_links.h"

#include "fishing/view/fishing_object.h"

// The hooked fish, the float and the facade are built beside the camera; until they are all in the tree, the
// links answer as a view without those parts does.
#if __has_include("fishing/fish/fish_object.h") && __has_include("fishing/floats/floats_object.h") && \
                                                                 __has_include("fishing/facade/fishing_manager.h")
#define FISHING_VIEW_LINKED 1
#include "fishing/facade/fishing_manager.h"
#include "fishing/fish/fish_object.h"
#include "fishing/floats/floats_object.h"
#endif

namespace Fishing::CameraX::ViewLinks {

using engine::Ref;
using engine::Transform;

#ifdef FISHING_VIEW_LINKED

Ref<Transform> FishRoot(FishingObject& view) { return view.fish ? view.fish->root : nullptr; }

Ref<Transform> FishSpinPivot(FishingObject& view) { return view.fish ? view.fish->rotate2 : nullptr; }

void RockFish(FishingObject& view, float angleMax, float angleFactor, float time, float speed) {
  if (!view.fish) return;
  FishObject& fish = *view.fish;
  fish.fishRockAngleMax = angleMax;
  fish.fishRockAngleFactor = angleFactor;
  fish.fishRockTime = time;
  fish.fishRockSpeed = speed;
}

Ref<Transform> FloatsRoot(FishingObject& view) { return view.floats ? view.floats->root : nullptr; }

float BGMVolume() { return FishingManager::Exists() ? FishingManager::Instance().BGMVolume() : 1; }

float SFXVolume() { return FishingManager::Exists() ? FishingManager::Instance().SFXVolume() : 1; }

#else

Ref<Transform> FishRoot(FishingObject&) { return nullptr; }

Ref<Transform> FishSpinPivot(FishingObject&) { return nullptr; }

void RockFish(FishingObject&, float, float, float, float) {}

Ref<Transform> FloatsRoot(FishingObject&) { return nullptr; }

float BGMVolume() { return 1; }

float SFXVolume() { return 1; }

#endif

}  // namespace Fishing::CameraX::ViewLinks
