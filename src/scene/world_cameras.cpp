#include "scene/world_cameras.h"

#include "scene/camera/camera_manager.h"

namespace scene {

using Game::CameraX::CameraManager;

engine::Ref<engine::Camera> SceneCamera() {
  return CameraManager::Exists() ? CameraManager::Instance().SceneCamera() : nullptr;
}

engine::Ref<engine::Camera> FishingCamera() { return nullptr; }

bool IsFishingViewShown() { return false; }

std::optional<engine::Ray> ActiveCastRange() { return std::nullopt; }

std::shared_ptr<engine::Texture> CatchPhoto() { return nullptr; }

}  // namespace scene
