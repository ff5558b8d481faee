/*
 * Keeps the clock of the timed effects.
 */
#include "fishing/effects/timed_effect.h"

namespace Fishing::ImageEffect {

void TimedEffect::Restart(float duration) {
  _Tick = 0;
  _Time = duration;
}

float TimedEffect::ProgressThenOff(float tick, float time) {
  if (tick >= time) SetEnabled(false);
  return Progress(tick, time);
}

void TimedEffect::Advance() {
  // Shown before the step is added, so a run begins at exactly tick 0.
  Show(_Tick, _Time);
  _Tick += FixedStep();
}

}  // namespace Fishing::ImageEffect
