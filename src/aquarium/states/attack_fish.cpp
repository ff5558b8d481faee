/*
 * Runs a chase that ends in a hit. Entering stores the target and registers a collision handler;
 * each update steers at the target's current position and, once within the arrive distance or
 * after a contact, passes the attack to the target's state controller. The handler only raises a
 * flag, and the update acts on it. Leaving unregisters the handler, so entry and exit must stay
 * paired.
 */
#include "aquarium/states/attack_fish.h"

#include "aquarium/fish/a_body_controller.h"
#include "aquarium/fish/a_move_controller.h"
#include "aquarium/states/a_state_controller.h"
#include "aquarium/tank/fish_tank_common.h"
#include "engine/physics/collider.h"
#include "engine/world/node.h"

namespace Aquarium::Fish::State {

bool AttackFish::OnEnter(const StateParams& params) {
  _Param = FirstParam<Param>(params);
  Mover().SetSpeed(_MoveSpeed);
  Mover().GoalSpeed = _MoveSpeed;
  _TurnAngularSpeedWeightRange.SetCurrentRandom();
  Cue(FishTankCommon::AnimParamName_Attack);
  // A flag left over from an earlier chase would count as a hit on the first update.
  _IsCollided = false;
  // Built once and kept, so the exit removes the same handler the entry added.
  if (!handler_) handler_ = [this](const engine::Contact& contact) { OnCollisionStay(contact); };
  fish().AddCollisionStayHandler(handler_);
  _ElapsedTime = 0;
  return true;
}

void AttackFish::GiveUp() {
  Mover().SetSpeed(_AfterAttackMoveSpeed);
  Mover().GoalSpeed = _AfterAttackMoveSpeed;
  Queue(StateType::Idle);
}

bool AttackFish::OnMyUpdate() {
  const FishRef target = _Param ? _Param->Target : nullptr;
  if (!target || !target->node().activeInHierarchy()) {
    GiveUp();
    return false;
  }
  Mover().SetSpeed(_MoveSpeed);
  SetTarget(target->BodyController().GetLocalPosition());
  Mover().Rotate(_TurnAngularSpeedWeightRange.Current());
  if (engine::Distance(Position(), Target()) <= _TargetPosArriveDistanceThreshold || _IsCollided) {
    target->StateController().InputBeAttacked(FishRef(fish()), _BeAttackedFishSpeedWeight,
                                              _BeAttackedFishSpeedWeightDecelDuration);
    GiveUp();
    return false;
  }
  // At the default speed of 8 the animator gets 8 * 0.1 = 0.8.
  SetAnimatorFloat(FishTankCommon::AnimParamName_AttackSpeed, Mover().GetSpeed() * _AttackAnimSpeedWeight);
  _ElapsedTime += Dt();
  if (_ElapsedTime > _TimeOut) {
    Queue(StateType::Idle);
    return false;
  }
  return true;
}

void AttackFish::OnExit() {
  if (handler_) fish().RemoveCollisionStayHandler(handler_);
  _Param = nullptr;
}

void AttackFish::OnCollisionStay(const engine::Contact& contact) {
  const FishRef target = _Param ? _Param->Target : nullptr;
  if (!target) return;
  const engine::Node* touched = contact.node ? contact.node.get() : nullptr;
  // The contact may name the target through its node or through its collider's node; either
  // counts.
  const engine::Node* collider = contact.collider ? &contact.collider->node() : nullptr;
  if (touched == &target->node() || collider == &target->node()) _IsCollided = true;
}

}  // namespace Aquarium::Fish::State
