#pragma once

#include "engine/core/callback.h"
#include "engine/render/gui.h"
#include "engine/world/component.h"

namespace Game::CameraX {

/// Alpha a second. The frame's length is rounded to hundredths, so a fade takes 0.9 of its duration at 30 frames a
/// second and 1.2 of it at 60.
float FadeSpeed(float duration, int targetFrameRate);

/// Darkens the whole screen, windows and all, and clears it again. After a fade out it stays dark until a fade in, or
/// until it is disabled.
class CameraFadeInOutEffect : public engine::Component, public engine::ImmediateGui {
 public:
  enum class TransitionState { None, In, Out };
  static constexpr float kDarkest = 0.9f;

  /// False, and no callback, while another fade is running. The callback may start the next one.
  bool StartFade(TransitionState transition, float duration, engine::Callback<> callback);
  /// Disabling abandons a running fade without its callback.
  void SetEnabled(bool enabled);

  float alpha() const { return opacity; }

  void OnGui(engine::Gui& gui) override;

 private:
  void OnUpdate() override;

  TransitionState state = TransitionState::None;
  float opacity = 0;
  float speed = 0;
  engine::Callback<> onEnd;
};

}  // namespace Game::CameraX
