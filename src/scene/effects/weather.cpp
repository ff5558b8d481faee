/*
 * Moves the two weather effects to follow the view, at each late update. Every source is reduced
 * to a ray, a position with a direction, so that one function can place them all.
 */
#include "scene/effects/weather.h"

#include "characters/character_manager.h"
#include "scene/scene_manager.h"
#include "scene/world_cameras.h"

namespace Core::Scene {

using namespace engine;

namespace {

/// The origin, without a direction, for a missing node or component.
template <class T>
Ray PoseOf(const Ref<T>& thing) {
  return thing ? Ray{thing->transform().position(), thing->transform().forward()} : Ray();
}

// Looked up afresh each time, so a change of the role character is followed.
Ref<Node> RoleCharacter() {
  return CharacterX::CharacterManager::Instance().GetSceneNode(SceneManager::Instance().roleCharacterId);
}

void Place(const Ref<Node>& effect, Ray pose) {
  if (!effect) return;
  effect->transform().SetPosition(pose.origin);
  effect->transform().SetForward(pose.direction);
}

}  // namespace

// Runs late so that movement made in the ordinary updates of the frame is already included.
void WeatherRain::OnLateUpdate() {
  if (scene::IsFishingViewInUse()) {
    Place(RainEffect, PoseOf(scene::FishingCamera()));
    // Without a cast range, the ripples go to the origin.
    Place(RippleEffect, scene::CastRange().value_or(Ray()));
  } else {
    Place(RainEffect, PoseOf(scene::SceneCamera()));
    Place(RippleEffect, PoseOf(RoleCharacter()));
  }
}

}  // namespace Core::Scene
