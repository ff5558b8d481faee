#pragma once

#include "engine/world/component.h"

namespace Fishing {

/// Removes its node after `time` seconds of scaled time, counted from its first frame.
class FishingFX : public engine::Component {
 public:
  float time = 0;
  float tick = 0;  ///< Time left.

 private:
  void OnStart() override { tick = time; }
  void OnUpdate() override;
};

}  // namespace Fishing
