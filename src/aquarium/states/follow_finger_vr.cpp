/*
 * Steers at a finger point set a fixed distance from the camera, and ignores the follower count.
 */
#include "aquarium/states/follow_finger_vr.h"

#include "aquarium/fish/a_body_controller.h"
#include "aquarium/fish/a_fish.h"

namespace Aquarium::Fish::State {

void FollowFingerVR::Enter(const StateParams& params) { _Param = FirstParam<Param>(params); }

void FollowFingerVR::Steer(Vector3 mousePosition, const Camera& camera, int /*followingFishCount*/) {
  const Vector3 finger = FingerPoint(mousePosition, camera, _DistanceFromCamera);
  // The target is in tank space, but the distance below uses the unconverted point with
  // GetPosition.
  SetTarget(ToTankSpace(finger));
  FollowSpeed(engine::Distance(fish().BodyController().GetPosition(), finger));
}

}  // namespace Aquarium::Fish::State
