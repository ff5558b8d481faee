/*
 * Advance adds each frame's length to the scaled and unscaled totals, and NextFixedStep then
 * yields one fixed step per true result until fixedTime_ has caught up with time_.
 */
#include "engine/world/clock.h"

#include <algorithm>

namespace engine {

void Clock::SetTimeScale(float scale) { timeScale_ = scale > 0 ? std::min(scale, 100.f) : 0; }

void Clock::Advance(float elapsed) {
  unscaledDeltaTime_ = elapsed;
  deltaTime_ = std::min(elapsed, kLongestFrame) * timeScale_;
  realTime_ += unscaledDeltaTime_;
  time_ += deltaTime_;
  ++frameCount_;
}

bool Clock::NextFixedStep() {
  // The slack lets a step fall due when rounding leaves its end a hair past time_.
  inFixedStep_ = fixedTime_ + kFixedStep <= time_ + 1e-6;
  if (inFixedStep_) fixedTime_ += kFixedStep;
  return inFixedStep_;
}

}  // namespace engine
