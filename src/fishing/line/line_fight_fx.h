#pragma once

#include "engine/core/callback.h"
#include "engine/math/vector.h"
#include "engine/world/component.h"

namespace Fishing::Line {

/// An effect that runs along the line from the rod tip to the fish in `time` seconds, then reports `id`.
class LineFightFX : public engine::Component {
 public:
  int id = 0;
  float tick = 0;  ///< Seconds travelled.
  float time = 0;  ///< Seconds the journey takes.
  engine::Callback<void(int)> callback;

  /// One step along `dir` from `from`, at the share of the way to `to` that the time travelled gives. True on
  /// arrival; a journey of no length arrives at its first step.
  bool To(engine::Vector3 from, engine::Vector3 to, engine::Vector3 dir, float deltaTime);

 private:
  void OnStart() override { tick = 0; }
};

}  // namespace Fishing::Line
