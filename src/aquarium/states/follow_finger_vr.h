#pragma once

#include <memory>

#include "aquarium/states/a_follow_finger.h"

namespace Aquarium::Fish::State {

/// Follows a finger point held at a fixed distance before the camera.
class FollowFingerVR final : public AFollowFinger {
 public:
  struct Param : StateParam {
    CameraRef Camera;
    Vector3 FingerWorldPosition;
  };

  float _DistanceFromCamera = 4;

  StateType GetStateType() const override { return StateType::FollowFingerVR; }

 protected:
  void Enter(const StateParams& params) override;
  void Steer(Vector3 mousePosition, const Camera& camera, int followingFishCount) override;
  void Leave() override { _Param = nullptr; }

 private:
  std::shared_ptr<Param> _Param;
};

}  // namespace Aquarium::Fish::State
