#pragma once

#include "fishing/effects/screen_effect.h"

namespace Fishing::ImageEffect {

/// An effect that runs for a time once switched on. While enabled it advances once a frame: it shows the state of
/// its clock, then the clock gains one fixed step.
class TimedEffect : public ScreenEffect {
 public:
  float tick() const { return _Tick; }

 protected:
  /// Restarts the clock for `duration` seconds.
  void Restart(float duration);
  void Advance();
  /// Shows the state at `tick` seconds of `time`.
  virtual void Show(float tick, float time) = 0;
  /// How far `tick` is through `time`: 1 once the time is over.
  static float Progress(float tick, float time) { return tick < time ? tick / time : 1; }
  /// The progress, for an effect that switches itself off once the time is over.
  float ProgressThenOff(float tick, float time);

  float _Tick = 0;
  float _Time = 0;

 private:
  void OnUpdate() override { Advance(); }
};

}  // namespace Fishing::ImageEffect
