/*
 * Steers a fish at a pellet until they touch, then asks the pellet to be eaten. Entry registers a
 * collision handler that matches contacts against the pellet's transform and raises a flag; the
 * next update acts on it, and the exit unregisters the handler. Each way out of the update queues
 * Idle.
 */
#include "aquarium/states/eat_feed.h"

#include "aquarium/fish/a_move_controller.h"
#include "aquarium/input/a_feed.h"
#include "aquarium/states/a_state_controller.h"
#include "aquarium/tank/fish_tank_common.h"
#include "engine/physics/collider.h"
#include "engine/world/node.h"

namespace Aquarium::Fish::State {

bool EatFeed::OnEnter(const StateParams& params) {
  _Param = FirstParam<Param>(params);
  if (!_Param || !_Param->Feed) {
    Queue(StateType::Idle);
    return false;
  }
  // Kept beside the parameter so that contacts can be matched by transform identity.
  _FeedTransform = _Param->Feed->transform();
  if (!handler_) handler_ = [this](const engine::Contact& contact) { OnCollisionStay(contact); };
  fish().AddCollisionStayHandler(handler_);
  _TurnAngularSpeedWeightRange.SetCurrentRandom();
  _IsCollided = false;
  Mover().GoalSpeed = _MoveSpeed;
  Mover().GoalSpeedAccel = _MoveSpeedAccel;
  Mover().DrawToGoalSpeed();
  return true;
}

bool EatFeed::OnMyUpdate() {
  const FeedRef feed = _Param ? _Param->Feed : nullptr;
  // The pellet reference is checked again on each update, as it may have gone since entry.
  if (!feed) {
    Queue(StateType::Idle);
    return false;
  }
  if (_IsCollided) {
    // Only the pellet's target fish eats it; any other gives up all the same.
    feed->BeEatenByFish(fish());
    Queue(StateType::Idle);
    return false;
  }
  SetTarget(feed->transform().localPosition());
  Mover().Rotate(_TurnAngularSpeedWeightRange.Current());
  Mover().GoalSpeed = _MoveSpeed;
  Mover().GoalSpeedAccel = _MoveSpeedAccel;
  Mover().DrawToGoalSpeed();
  // At a speed of 4 the animator gets 4 * 0.2 = 0.8.
  SetAnimatorFloat(FishTankCommon::AnimParamName_SwimSpeed, Mover().GetSpeed() * _MoveAnimSpeedWeight);
  return true;
}

void EatFeed::OnExit() {
  if (handler_) fish().RemoveCollisionStayHandler(handler_);
  _Param = nullptr;
}

void EatFeed::OnCollisionStay(const engine::Contact& contact) {
  if (!_FeedTransform) return;
  // Addresses are compared, so only this very pellet counts, not another one nearby.
  const bool feedBody = contact.node && &contact.node->transform() == _FeedTransform.get();
  const bool feedCollider = contact.collider && &contact.collider->transform() == _FeedTransform.get();
  if (feedBody || feedCollider) _IsCollided = true;
}

}  // namespace Aquarium::Fish::State
