/*
 * Gives the swimming states their common reactions and tools. An input handler checks its _AbleTo
 * flag, packs what the next state needs into a param and asks the machine to change; a cleared
 * flag drops the input silently. The helpers reach the fish's controllers, animator and tank, and
 * several do without a missing one. Positions and targets are in the tank's space, so a finger's
 * world point has to pass through ToTankSpace before it is compared with them.
 */
#include "aquarium/states/a_free_swim.h"

#include "aquarium/fish/a_ai_controller.h"
#include "aquarium/fish/a_animation_controller.h"
#include "aquarium/fish/a_body_controller.h"
#include "aquarium/fish/a_fish.h"
#include "aquarium/fish/a_move_controller.h"
#include "aquarium/fish/info_controller.h"
#include "aquarium/fish/turning.h"
#include "aquarium/states/a_state_controller.h"
#include "aquarium/states/attack_fish.h"
#include "aquarium/states/be_attacked.h"
#include "aquarium/states/eat_feed.h"
#include "aquarium/states/follow_finger.h"
#include "aquarium/states/follow_finger_vr.h"
#include "aquarium/states/spring.h"
#include "aquarium/states/spring_to.h"
#include "aquarium/tank/fish_tank.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/world/clock.h"
#include "engine/world/node.h"

namespace Aquarium::Fish::State {

namespace {

// Lets a handler fill its own param type and still hand over the common list.
template <class P>
StateParams One(std::shared_ptr<P> param) {
  return {std::move(param)};
}

}  // namespace

void AFreeSwim::OnInputAttack(const FishRef& target) {
  if (_AbleToAttack) Machine().ChangeState(StateType::AttackFish, One(std::make_shared<AttackFish::Param>(target)));
}

void AFreeSwim::OnInputBeAttacked(const FishRef& attacker, float speedWeight, float speedWeightDecelDuration) {
  if (!_AbleToBeAttacked) return;
  auto param = std::make_shared<BeAttacked::Param>();
  param->Attacker = attacker;
  param->SpeedWeight = speedWeight;
  param->SpeedWeightDecelDuration = speedWeightDecelDuration;
  Machine().ChangeState(StateType::BeAttacked, One(std::move(param)));
}

void AFreeSwim::OnInputSpring(float speedWeight, float speedWeightDecelDuration) {
  if (!_AbleToSpring) return;
  auto param = std::make_shared<Spring::Param>();
  param->SpeedWeight = speedWeight;
  param->SpeedWeightDecelDuration = speedWeightDecelDuration;
  Machine().ChangeState(StateType::Spring, One(std::move(param)));
}

// The point is passed on unchanged, so it must already be in tank space, as the finger variant
// below makes it.
void AFreeSwim::OnInputSpringTo(Vector3 from) {
  if (_AbleToSpringTo) Machine().ChangeState(StateType::SpringTo, One(std::make_shared<SpringTo::Param>(from)));
}

// Enters Spring with no params, unlike OnInputSpring, so that state has to cope with an empty
// list.
void AFreeSwim::OnInputSpringByFinger(Vector3 /*mousePosition*/, const CameraRef& /*camera*/) {
  if (_AbleToSpringByFinger) Machine().ChangeState(StateType::Spring, {});
}

// A camera is required, because the flight needs a point in the tank and the pointer is only a
// place on the screen.
void AFreeSwim::OnInputSpringToByFinger(Vector3 mousePosition, const CameraRef& camera) {
  if (!_AbleToSpringToByFinger || !camera) return;
  const Vector3 from = ToTankSpace(FingerPoint(mousePosition, *camera, TankDepth(*camera)));
  Machine().ChangeState(StateType::SpringTo, One(std::make_shared<SpringTo::Param>(from)));
}

void AFreeSwim::OnInputFollowFinger(Vector3 mousePosition, const CameraRef& camera, int followingFishCount) {
  if (!_AbleToFollowFinger) return;
  auto param = std::make_shared<FollowFinger::Param>();
  // The pointer is stored just as it came. AquariumInputController sends a screen position, so the
  // camera travels along to convert it later.
  param->FingerWorldPosition = mousePosition;
  param->Camera = camera;
  param->FollowingFishCount = followingFishCount;
  Machine().ChangeState(StateType::FollowFinger, One(std::move(param)));
}

void AFreeSwim::OnInputFollowFingerVR(Vector3 mousePosition, const CameraRef& camera) {
  if (!_AbleToFollowFingerVR) return;
  auto param = std::make_shared<FollowFingerVR::Param>();
  param->FingerWorldPosition = mousePosition;
  param->Camera = camera;
  Machine().ChangeState(StateType::FollowFingerVR, One(std::move(param)));
}

void AFreeSwim::OnInputBeLuredByFeed(const FeedRef& feed) {
  if (_AbleToBeLuredByFeed) Machine().ChangeState(StateType::EatFeed, One(std::make_shared<EatFeed::Param>(feed)));
}

float AFreeSwim::Dt() { return engine::Time().deltaTime(); }

Fish::AMoveController& AFreeSwim::Mover() const { return fish().MoveController(); }

Vector3 AFreeSwim::Position() const { return fish().BodyController().GetLocalPosition(); }

// The target is kept in the fish's info, not in the state, so it outlasts a change of state.
Vector3 AFreeSwim::Target() const { return fish().Info().TargetPos(); }

void AFreeSwim::SetTarget(Vector3 target) const { fish().Info().SetTargetPos(target); }

// The qualifier is needed: this member hides the free function of the same name, and an
// unqualified call would not compile.
float AFreeSwim::HeadingError() const { return Fish::HeadingError(LocalRotation(), Position(), Target()); }

engine::Quaternion AFreeSwim::LocalRotation() const { return fish().transform().localRotation(); }

void AFreeSwim::SetLocalRotation(engine::Quaternion rotation) const { fish().transform().SetLocalRotation(rotation); }

void AFreeSwim::Retarget(float distance, float heightAngleMax) const {
  fish().AIController().ChangeTargetPos(distance, heightAngleMax);
}

// Null without a tank or a bound. The caller does not own the result and should fetch it again,
// not store it.
const FishTankBound* AFreeSwim::Bound() const {
  const engine::Ref<FishTank> tank = fish().FishTank();
  return tank ? tank->FishTankBound().get() : nullptr;
}

// Relies on a trigger and its animator state sharing one name. If layer 0 already plays that
// state, nothing is set, so a repeated cue does not trigger it again.
void AFreeSwim::Cue(std::string_view name) const {
  const engine::Ref<engine::Animator>& animator = fish().Animator();
  if (animator && animator->CurrentStateName(0) != name) animator->SetTrigger(name);
}

void AFreeSwim::SetAnimatorFloat(std::string_view name, float value) const {
  if (const engine::Ref<engine::Animator>& animator = fish().Animator()) animator->SetFloat(name, value);
}

// Goes through the animation controller with a speed, where SetAnimatorFloat writes the value at
// once.
void AFreeSwim::EaseAnimatorFloat(std::string_view name, float value, float speed) const {
  fish().AnimationController().SetFloat(std::string(name), value, speed);
}

// Unlike Cue, this sets the trigger whatever state is playing.
void AFreeSwim::SetAnimatorTrigger(std::string_view name) const {
  if (const engine::Ref<engine::Animator>& animator = fish().Animator()) animator->SetTrigger(name);
}

// States stacked earlier are dropped first, so an outdated plan cannot run after this one. The
// current state is kept.
void AFreeSwim::Queue(StateType next, const StateParams& params) const {
  Machine().ClearStackExceptCurrent();
  Machine().StackState(next, params);
}

// The second state is stacked directly, because going through Queue again would clear the first.
void AFreeSwim::Queue(StateType first, const StateParams& params, StateType second) const {
  Queue(first, params);
  Machine().StackState(second, {});
}

const StateParams& AFreeSwim::TurnParams(Vector3 target) const { return Machine().TurnParams(target); }

Vector3 AFreeSwim::FingerPoint(Vector3 mousePosition, const Camera& camera, float depth) {
  return camera.ScreenToWorldPoint({mousePosition.x, mousePosition.y, depth});
}

// The z difference equals the view depth for a camera looking along z: a tank at 0 and a camera at
// -10 give 10. Without a tank, the plane z = 0 takes its place.
float AFreeSwim::TankDepth(const Camera& camera) const {
  const engine::Ref<FishTank> tank = fish().FishTank();
  const float tankZ = tank ? tank->transform().position().z : 0;
  return tankZ - camera.transform().position().z;
}

// Without a tank the world point is returned as it is.
Vector3 AFreeSwim::ToTankSpace(Vector3 world) const {
  const engine::Ref<FishTank> tank = fish().FishTank();
  return tank ? tank->transform().InverseTransformPoint(world) : world;
}

}  // namespace Aquarium::Fish::State
