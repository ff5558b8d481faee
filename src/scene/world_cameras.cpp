/*
 * Answers questions about the scene camera and the fishing view, the latter through functions that
 * the view registers, so callers need not depend on it. Nothing is cached: each query calls the
 * registered function anew. Each also tests its function first, because calling an empty
 * std::function throws.
 */
#include "scene/world_cameras.h"

#include "engine/core/context.h"
#include "scene/camera/camera_manager.h"

namespace scene {

using Game::CameraX::CameraManager;

namespace {

/// What the fishing view has told, one for each world.
struct Told {
  FishingViewFacts facts;
};

const FishingViewFacts& Facts() { return engine::State<Told>().facts; }

}  // namespace

void SetFishingViewFacts(FishingViewFacts facts) { engine::State<Told>().facts = std::move(facts); }

engine::Ref<engine::Camera> SceneCamera() {
  // Existence is tested first, so that Instance is not called without a manager.
  return CameraManager::Exists() ? CameraManager::Instance().SceneCamera() : nullptr;
}

engine::Ref<engine::Camera> FishingCamera() { return Facts().camera ? Facts().camera() : nullptr; }

bool IsFishingViewShown() { return Facts().shown && Facts().shown(); }

bool IsFishingViewInUse() { return Facts().inUse && Facts().inUse(); }

std::optional<engine::Ray> CastRange() { return Facts().castRange ? Facts().castRange() : std::nullopt; }

std::shared_ptr<engine::Texture> CatchPhoto() { return Facts().catchPhoto ? Facts().catchPhoto() : nullptr; }

}  // namespace scene
