#pragma once

#include <memory>

#include "aquarium/states/a_follow_finger.h"

namespace Aquarium::Fish::State {

/// Follows the finger like FollowFinger with one gap, always turning through the mover, and plays its animation at
/// the speed it swims.
class FollowFingerFake final : public AFollowFinger {
 public:
  struct Param : StateParam {
    CameraRef Camera;
    Vector3 FingerWorldPosition;
  };

  StateType GetStateType() const override { return StateType::FollowFinger; }

 protected:
  void Enter(const StateParams& params) override;
  bool TurnsFastWhenNear() const override { return false; }
  void Animate(float speed) override;
  void Leave() override;

 private:
  std::shared_ptr<Param> _Param;
};

}  // namespace Aquarium::Fish::State
