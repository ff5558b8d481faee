#pragma once

#include <memory>

#include "aquarium/states/a_free_swim.h"

namespace Aquarium::Fish::State {

/// Turns on the spot toward a point, braking as it turns, for a fixed time.
class InstantTurn final : public AFreeSwim {
 public:
  struct Param : StateParam {
    explicit Param(Vector3 target = {}) : TargetPos(target) {}
    Vector3 TargetPos;
  };

  float _AngularTurnSpeed = 360;
  float _Drag = 0.1f;
  float _Duration = 1;

  StateType GetStateType() const override { return StateType::InstantTurn; }
  bool OnEnter(const StateParams& params) override;
  bool OnMyUpdate() override;
  void OnExit() override { _Param = nullptr; }

 private:
  std::shared_ptr<Param> _Param;
  Vector3 _StartAngles;
  engine::Quaternion _DirectionRotation;
  float _RadianTurnSpeed = 0;
  float _ElapsedTime = 0;
};

}  // namespace Aquarium::Fish::State
