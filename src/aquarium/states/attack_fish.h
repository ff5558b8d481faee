#pragma once

#include <memory>

#include "aquarium/fish/a_fish.h"
#include "aquarium/states/a_free_swim.h"
#include "aquarium/tank/my_range.h"

namespace Aquarium::Fish::State {

/// Chases another fish at a forced speed and, on reaching or touching it, hands it the attack; gives up when the
/// target is gone or the time runs out.
class AttackFish final : public AFreeSwim {
 public:
  struct Param : StateParam {
    explicit Param(FishRef target = nullptr) : Target(std::move(target)) {}
    FishRef Target;
  };

  float _MoveSpeed = 8;
  float _TargetPosArriveDistanceThreshold = 1;
  MyRange _TurnAngularSpeedWeightRange{2, 3};
  float _AfterAttackMoveSpeed = 0.3f;
  float _AttackAnimSpeedWeight = 0.1f;
  float _BeAttackedFishSpeedWeight = 1;
  float _BeAttackedFishSpeedWeightDecelDuration = 1;
  float _TimeOut = 5;

  StateType GetStateType() const override { return StateType::AttackFish; }
  bool OnEnter(const StateParams& params) override;
  bool OnMyUpdate() override;
  void OnExit() override;

 private:
  void OnCollisionStay(const engine::Contact& contact);
  /// Slows to the after-attack speed and idles.
  void GiveUp();

  std::shared_ptr<Param> _Param;
  bool _IsCollided = false;
  float _ElapsedTime = 0;
  CollisionStayHandler handler_;
};

}  // namespace Aquarium::Fish::State
