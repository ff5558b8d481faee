#pragma once

#include "engine/world/component.h"

namespace Fishing {

/// An effect that shows for `time` seconds each time it begins.
class SkillFX : public engine::Component {
 public:
  float time = 0;
  float tick = 0;  ///< Seconds left.

  void Begin();
  void Stop();

 private:
  void OnUpdate() override;
};

}  // namespace Fishing
