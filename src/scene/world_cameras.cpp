#include "scene/world_cameras.h"

#include "scene/camera/camera_manager.h"

namespace scene {

using Game::CameraX::CameraManager;

engine::Ref<engine::Camera> SceneCamera() {
  return CameraManager::Exists() ? CameraManager::Instance().SceneCamera() : nullptr;
}

namespace {

FishingViewSource& Source() { return engine::State<FishingViewSource>(); }

}  // namespace

void SetFishingViewSource(FishingViewSource source) { Source() = std::move(source); }

engine::Ref<engine::Camera> FishingCamera() { return Source().camera ? Source().camera() : nullptr; }

bool IsFishingViewShown() { return Source().shown && Source().shown(); }

std::optional<engine::Ray> ActiveCastRange() { return Source().castRange ? Source().castRange() : std::nullopt; }

std::shared_ptr<engine::Texture> CatchPhoto() { return Source().photo ? Source().photo() : nullptr; }

}  // namespace scene
