/*
 * Hands the scripts' path and fade requests to CameraManager and keeps their functions in one
 * shared Pending record. The lambdas given to the manager capture nothing; when they run they take
 * whatever function the record holds at that moment.
 */
#include "scene/camera/lua_extend_for_camera.h"

#include "scene/camera/camera_manager.h"

namespace Extend::LuaExtendForCamera {

using namespace engine;
using Game::CameraX::CameraManager;
using TransitionState = Game::CameraX::CameraFadeInOutEffect::TransitionState;

namespace {

struct Pending {
  Callback<void(bool)> config;
  Callback<> path, fade;
};

void StartFade(Camera& camera, TransitionState state, float duration, Callback<> function) {
  // The slot is emptied before the call, so a function that starts another fade can store its
  // successor there.
  const auto onEnd = [] { std::exchange(State<Pending>().fade, nullptr)(); };
  if (CameraManager::Instance().StartCameraFadeInOut(camera, state, duration, onEnd)) {
    // Stored only once the fade is accepted, so a refused one leaves the function of an earlier
    // fade in place.
    State<Pending>().fade = std::move(function);
  }
}

}  // namespace

void SetSceneCameraTweenPathCfg(const std::string& configName, Callback<void(bool)> function) {
  // Stored before the load is requested, so a result reported during that call would already find
  // it.
  State<Pending>().config = std::move(function);
  CameraManager::Instance().InitSceneCameraTweenPath(
      configName, [](bool loaded) { std::exchange(State<Pending>().config, nullptr)(loaded); });
}

void StartPlaySceneCameraTweenPath(Callback<> function) {
  State<Pending>().path = std::move(function);
  CameraManager::Instance().StartSceneCameraPlayTweenPath([] { std::exchange(State<Pending>().path, nullptr)(); });
}

void StartCameraFadeIn(Camera& camera, float duration, Callback<> function) {
  StartFade(camera, TransitionState::In, duration, std::move(function));
}

void StartCameraFadeOut(Camera& camera, float duration, Callback<> function) {
  StartFade(camera, TransitionState::Out, duration, std::move(function));
}

}  // namespace Extend::LuaExtendForCamera
