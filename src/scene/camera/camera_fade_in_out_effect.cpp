/*
 * Runs a fade as a small state machine: StartFade sets the start opacity, speed and callback,
 * OnUpdate moves the opacity to its goal, and OnGui draws a black rectangle of that opacity over
 * the screen. The state is None between fades, which is what lets the next one start.
 */
#include "scene/camera/camera_fade_in_out_effect.h"

#include "engine/core/log.h"
#include "engine/device/application.h"
#include "engine/device/screen.h"
#include "engine/world/clock.h"

namespace Game::CameraX {

using namespace engine;

// For 1 second at 60 frames, 100 / 60 rounds to 2, so the frame counts as 0.02 and the speed is
// 0.9 / 1 / 60 / 0.02 = 0.75.
float FadeSpeed(float duration, int targetFrameRate) {
  const auto rate = static_cast<float>(targetFrameRate);
  const auto frame = static_cast<float>(std::nearbyint(100.0 / targetFrameRate) / 100);
  return CameraFadeInOutEffect::kDarkest / duration / rate / frame;
}

bool CameraFadeInOutEffect::StartFade(TransitionState transition, float duration, Callback<> callback) {
  if (transition == TransitionState::None || state != TransitionState::None) return false;
  state = transition;
  opacity = state == TransitionState::Out ? 0 : kDarkest;
  speed = FadeSpeed(duration, State<Application>().targetFrameRate);
  onEnd = std::move(callback);
  return true;
}

void CameraFadeInOutEffect::SetEnabled(bool enabled) {
  if (!enabled) {
    state = TransitionState::None;
    onEnd = nullptr;
  }
  Component::SetEnabled(enabled);
}

void CameraFadeInOutEffect::OnUpdate() {
  if (state == TransitionState::None) return;
  const float goal = state == TransitionState::Out ? kDarkest : 0;
  // A speed that would never get there, as from a negative duration, ends the fade at once.
  opacity = speed > 0 && speed < kInfinity ? MoveTowards(opacity, goal, speed * Time().deltaTime()) : goal;
  if (opacity != goal) return;

  // State and callback are cleared before the callback runs, because StartFade refuses while the
  // state is not None.
  const TransitionState ended = std::exchange(state, TransitionState::None);
  Guarded(std::exchange(onEnd, nullptr));
  // Skipped if the callback has begun another fade, which disabling would abandon.
  if (ended == TransitionState::In && state == TransitionState::None) SetEnabled(false);
}

void CameraFadeInOutEffect::OnGui(Gui& gui) {
  const Screen& screen = State<Screen>();
  gui.DrawTexture({0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)}, Texture2D::White(),
                  Color::Black().WithAlpha(opacity));
}

}  // namespace Game::CameraX
