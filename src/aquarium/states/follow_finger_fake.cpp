#include "aquarium/states/follow_finger_fake.h"

#include "aquarium/fish/a_fish.h"
#include "aquarium/tank/fish_tank_common.h"
#include "engine/animation/animator.h"

namespace Aquarium::Fish::State {

void FollowFingerFake::Enter(const StateParams& params) {
  // The follow input builds FollowFinger's parameter, so this is none in practice.
  _Param = FirstParam<Param>(params);
  // Entering has just given the animator this state's playback speed.
  if (const engine::Ref<engine::Animator>& animator = fish().Animator()) _OriginAnimatorSpeed = animator->speed;
}

void FollowFingerFake::Animate(float speed) {
  const float value = speed * _MoveAnimSpeedWeight;
  SetAnimatorFloat(FishTankCommon::AnimParamName_SwimSpeed, value);
  if (const engine::Ref<engine::Animator>& animator = fish().Animator()) animator->speed = value;
}

void FollowFingerFake::Leave() {
  _Param = nullptr;
  if (const engine::Ref<engine::Animator>& animator = fish().Animator()) animator->speed = _OriginAnimatorSpeed;
}

}  // namespace Aquarium::Fish::State
