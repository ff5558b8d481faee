#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/render/camera.h"

// The cameras that show the world, for code that must also work before their owners exist. Each gives none then.
namespace scene {

engine::Ref<engine::Camera> SceneCamera();
/// From the moment the fishing view is loaded, in use or not.
engine::Ref<engine::Camera> FishingCamera();
/// Whether the fishing view's node is active.
bool IsFishingViewShown();
/// Whether the fishing view is in use: from its initialisation to its disposal, whether its node is shown or not.
bool IsFishingViewInUse();
/// The point straight ahead on the cast's current range ring, and the way the cast control faces.
std::optional<engine::Ray> CastRange();
/// The last photo that the fishing camera took.
std::shared_ptr<engine::Texture> CatchPhoto();

/// What the fishing view, which is built on the scene, tells it about itself once it is loaded.
struct FishingViewFacts {
  std::function<engine::Ref<engine::Camera>()> camera;
  std::function<bool()> shown;
  std::function<bool()> inUse;
  std::function<std::optional<engine::Ray>()> castRange;
  std::function<std::shared_ptr<engine::Texture>()> catchPhoto;
};
/// Replaces what was told before; an empty member gives none.
void SetFishingViewFacts(FishingViewFacts facts);

}  // namespace scene
