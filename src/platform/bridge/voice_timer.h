#pragma once

#include <memory>

#include "engine/core/callback.h"

/// A one-shot timer in scaled time, which brings the game's sound back after a voice message.
class VoiceTimer {
 public:
  using TimerEnd = engine::Callback<>;
  static constexpr float kStopped = -1;

  /// `alwaysDo` is only kept.
  static std::shared_ptr<VoiceTimer> AddTimer(float time, TimerEnd endFunc, bool alwaysDo);
  /// Checks every timer, in the order they were added.
  static void Update();
  static void StopAllTimer();

  /// Ends the timer, and calls its function, once more than its time has passed.
  void update();
  void StopTimer() { _oldTime = kStopped; }
  /// When it started.
  float OldTime() const { return _oldTime; }

 private:
  float _duringTime = 0;
  float _oldTime = kStopped;
  bool _alwaysDo = false;
  TimerEnd _onEnd;
};
