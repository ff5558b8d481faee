#pragma once

#include "engine/world/clock.h"

namespace engine {

/// Scaled time since a scene last replaced the others: `State<SceneClock>()`.
class SceneClock {
 public:
  float elapsed() const { return Time().time() - openedAt_; }
  void Restart() { openedAt_ = Time().time(); }

 private:
  float openedAt_ = 0;
};

}  // namespace engine
