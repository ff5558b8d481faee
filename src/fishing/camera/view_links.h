#pragma once

#include "engine/world/transform.h"

namespace Fishing {
class FishingObject;
}

// What the camera part and the touch input ask of the view's other parts and of the facade.
namespace Fishing::CameraX::ViewLinks {

/// The hooked fish's fight anchor, or none.
engine::Ref<engine::Transform> FishRoot(FishingObject& view);
/// The hooked fish's second rotation pivot, which the catch show spins; or none.
engine::Ref<engine::Transform> FishSpinPivot(FishingObject& view);
/// Starts the landed fish's rocking afresh.
void RockFish(FishingObject& view, float angleMax, float angleFactor, float time, float speed);
/// The float's anchor on the water, or none.
engine::Ref<engine::Transform> FloatsRoot(FishingObject& view);
/// The scripts' music and sound masters.
float BGMVolume();
float SFXVolume();

}  // namespace Fishing::CameraX::ViewLinks
