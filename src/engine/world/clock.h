#pragma once

#include <cstdint>

#include "engine/core/context.h"

namespace engine {

/// The frame clock, in seconds. Everything here advances once a frame, so a run with a fixed frame time repeats.
class Clock {
 public:
  static constexpr float kFixedStep = 0.02f;
  /// A longer frame counts as this long in scaled time, so that a stall does not throw the game forward.
  static constexpr float kLongestFrame = 1.f / 3;

  /// Scaled. Inside a fixed step it is the step's length.
  float deltaTime() const { return inFixedStep_ ? kFixedStep : deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float fixedDeltaTime() const { return kFixedStep; }
  /// Scaled time since the start.
  float time() const { return static_cast<float>(time_); }
  /// Unscaled time since the start.
  float realTime() const { return static_cast<float>(realTime_); }
  int frameCount() const { return frameCount_; }

  float timeScale() const { return timeScale_; }
  /// Takes effect with the next frame. Clamped to [0, 100].
  void SetTimeScale(float scale);

 private:
  friend class World;
  void Advance(float elapsed);
  /// Whether a fixed step is due, and begins it if so.
  bool NextFixedStep();

  double time_ = 0;
  double realTime_ = 0;
  double fixedTime_ = 0;
  float deltaTime_ = kFixedStep;
  float unscaledDeltaTime_ = kFixedStep;
  float timeScale_ = 1;
  int frameCount_ = 0;
  bool inFixedStep_ = false;
};

inline Clock& Time() { return State<Clock>(); }

}  // namespace engine
