#pragma once

#include "aquarium/states/a_free_swim.h"
#include "aquarium/tank/my_range.h"

namespace Aquarium::Fish::State {

/// Coasts for a drawn time, its swim animation following the change of speed, then glides.
class Idle2 final : public AFreeSwim {
 public:
  float _AnimSpeedWeight = 0.8f;
  MyRange _DurationRange{0.8f, 1};
  float _AnimSpeedMin = 0.1f;
  float _AnimSpeedAccel = 1;
  float _ElapsedTime = 0;
  float _OldMoveSpeed = 0;

  StateType GetStateType() const override { return StateType::Idle; }
  bool OnEnter(const StateParams& params) override;
  bool OnMyUpdate() override;

  float GetCurrAnimSpeed() const;
};

}  // namespace Aquarium::Fish::State
