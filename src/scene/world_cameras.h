#pragma once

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
/// Where the cast's range marker is and which way it faces, while the fishing view is in use.
std::optional<engine::Ray> ActiveCastRange();
/// The last photo that the fishing camera took.
std::shared_ptr<engine::Texture> CatchPhoto();

}  // namespace scene
