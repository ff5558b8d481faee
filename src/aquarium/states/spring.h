#pragma once

#include "aquarium/states/a_free_swim.h"
#include "aquarium/tank/my_range.h"

namespace Aquarium::Fish::State {

/// A straight dash along the fish's heading, from a drawn start speed back toward its goal speed.
class Spring final : public AFreeSwim {
 public:
  struct Param : StateParam {
    float SpeedWeight = 1;
    float SpeedWeightDecelDuration = 1;
    FishRef Attacker;
  };

  MyRange _SpringStartSpeedRange{10, 12};
  float _SpringStartSpeedDecel = 15;
  MyRange _DurationRange{1, 2};
  float _AnimSpeedWeight = 1;
  float _ElapsedTime = 0;

  StateType GetStateType() const override { return StateType::Spring; }
  bool OnEnter(const StateParams& params) override;
  bool OnMyUpdate() override;
};

}  // namespace Aquarium::Fish::State
