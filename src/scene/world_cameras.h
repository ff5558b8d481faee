#pragma once

#include <memory>

#include "engine/render/camera.h"

// The cameras that show the world, for code that must also work before their owners exist. Each gives none then.
namespace scene {

engine::Ref<engine::Camera> SceneCamera();
/// From the moment the fishing view is loaded, in use or not.
engine::Ref<engine::Camera> FishingCamera();
/// The last photo that the fishing camera took.
std::shared_ptr<engine::Texture> CatchPhoto();

}  // namespace scene
