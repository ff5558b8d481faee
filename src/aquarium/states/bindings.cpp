/*
 * Registers the fish states with the engine's type table, pairing each class with a string name,
 * its base and its tunable members. One entry point runs five helpers in turn, and they share
 * nothing but the table passed in. Bases are described ahead of the types that derive from them,
 * both across the helpers and within each one. The strings are written by hand, so the compiler
 * doesn't check them against the member names beside them.
 */
#include "aquarium/bindings.h"
#include "aquarium/states/a_state_controller.h"
#include "aquarium/states/attack_fish.h"
#include "aquarium/states/be_attacked.h"
#include "aquarium/states/eat_feed.h"
#include "aquarium/states/follow_finger.h"
#include "aquarium/states/follow_finger_fake.h"
#include "aquarium/states/follow_finger_vr.h"
#include "aquarium/states/idle2.h"
#include "aquarium/states/instant_turn.h"
#include "aquarium/states/none.h"
#include "aquarium/states/physics_swim.h"
#include "aquarium/states/spring.h"
#include "aquarium/states/spring_to.h"
#include "aquarium/states/swim_to_dummy.h"
#include "engine/core/describe.h"

// The states are template data only: a fish's template lists and tunes them, and nothing else reaches them.
namespace Aquarium::Fish::State {
namespace {

using engine::Types;

// Covers what the other helpers build on: the state enum, the controllers, and the two bases
// AState and AFreeSwim.
void DescribeMachine(Types& types) {
  auto type = types.Enum<StateType>("Aquarium.Fish.State.StateType");
  // Walks the enum by number, so it relies on the values running without gaps from 0 and on
  // EatFeed being the last. The bound is inclusive, so EatFeed gets its constant too; a state
  // added after it would get none until the bound moves.
  for (int value = 0; value <= static_cast<int>(StateType::EatFeed); ++value) {
    // The constant's name comes from StateTypeName, which keeps the registered names in step with
    // that function rather than with a second list here.
    type.Constant(std::string(StateTypeName(static_cast<StateType>(value))), static_cast<StateType>(value));
  }
  // The second template argument names the base, here AController.
  types.Component<AStateController, AController>("Aquarium.Fish.State.AStateController")
      .Field("_States", &AStateController::_States);
  types.Component<NormalStateController, AStateController>("Aquarium.Fish.State.NormalStateController");
  // The playback speed sits on the root state, so it is described once for the whole family.
  types.Component<AState>("Aquarium.Fish.State.AState").Field("_AnimatorSpeed", &AState::_AnimatorSpeed);
  // None derives straight from AState, so it has none of the _AbleTo flags below.
  types.Component<None, AState>("Aquarium.Fish.State.None");
  // Every state described by the later helpers descends from AFreeSwim, directly or through
  // another base, so these flags belong to all of them and are not listed again.
  types.Component<AFreeSwim, AState>("Aquarium.Fish.State.AFreeSwim")
      .Field("_AbleToFeverAttack", &AFreeSwim::_AbleToFeverAttack)
      .Field("_AbleToAttack", &AFreeSwim::_AbleToAttack)
      .Field("_AbleToRangeAttack", &AFreeSwim::_AbleToRangeAttack)
      .Field("_AbleToSerialAttack", &AFreeSwim::_AbleToSerialAttack)
      .Field("_AbleToBeAttacked", &AFreeSwim::_AbleToBeAttacked)
      .Field("_AbleToSpring", &AFreeSwim::_AbleToSpring)
      .Field("_AbleToSpringTo", &AFreeSwim::_AbleToSpringTo)
      .Field("_AbleToSpringByFinger", &AFreeSwim::_AbleToSpringByFinger)
      .Field("_AbleToSpringToByFinger", &AFreeSwim::_AbleToSpringToByFinger)
      .Field("_AbleToFollowFinger", &AFreeSwim::_AbleToFollowFinger)
      .Field("_AbleToFollowFingerVR", &AFreeSwim::_AbleToFollowFingerVR)
      .Field("_AbleToFollowPath", &AFreeSwim::_AbleToFollowPath)
      .Field("_AbleToBeLuredByFeed", &AFreeSwim::_AbleToBeLuredByFeed);
}

// Describes the swims that share Swim's tuning, then Idle2 and InstantTurn, which derive from
// AFreeSwim directly and carry their own.
void DescribeWandering(Types& types) {
  types.Component<Swim, AFreeSwim>("Aquarium.Fish.State.Swim")
      .Field("_SwimSpeed", &Swim::_SwimSpeed)
      .Field("_MoveSpeedRange", &Swim::_MoveSpeedRange)
      .Field("_MoveSpeedAccel", &Swim::_MoveSpeedAccel)
      .Field("_DurationRange", &Swim::_DurationRange)
      .Field("_ChangeDirectionChance", &Swim::_ChangeDirectionChance)
      .Field("_IdlePercentage", &Swim::_IdlePercentage)
      .Field("_SlowSwimPercentage", &Swim::_SlowSwimPercentage)
      .Field("_FastSwimPercentage", &Swim::_FastSwimPercentage)
      .Field("_PhysicsSwimPercentage", &Swim::_PhysicsSwimPercentage)
      .Field("_InstantTurnAngleThreshold", &Swim::_InstantTurnAngleThreshold)
      .Field("_TargetPosDistanceRange", &Swim::_TargetPosDistanceRange)
      .Field("_TargetPosHeightAngleMax", &Swim::_TargetPosHeightAngleMax)
      .Field("_TurnAngularSpeedWeightRange", &Swim::_TurnAngularSpeedWeightRange)
      .Field("_TargetPosArriveDistanceThreshold", &Swim::_TargetPosArriveDistanceThreshold)
      .Field("_ElapsedTime", &Swim::_ElapsedTime);
  // These three add no fields of their own; they are tuned through the ones inherited from Swim.
  types.Component<Idle, Swim>("Aquarium.Fish.State.Idle");
  types.Component<SlowSwim, Swim>("Aquarium.Fish.State.SlowSwim");
  types.Component<FastSwim, Swim>("Aquarium.Fish.State.FastSwim");
  // The dummy is the one field added to those of Swim.
  types.Component<SwimToDummy, Swim>("Aquarium.Fish.State.SwimToDummy").Field("_Dummy", &SwimToDummy::_Dummy);
  // Idle2 has its own registered name but reports StateType::Idle from GetStateType. Its public
  // _ElapsedTime and _OldMoveSpeed are left out of the fields, and its OnEnter overwrites both
  // anyway.
  types.Component<Idle2, AFreeSwim>("Aquarium.Fish.State.Idle2")
      .Field("_AnimSpeedWeight", &Idle2::_AnimSpeedWeight)
      .Field("_DurationRange", &Idle2::_DurationRange)
      .Field("_AnimSpeedMin", &Idle2::_AnimSpeedMin)
      .Field("_AnimSpeedAccel", &Idle2::_AnimSpeedAccel);
  // _AngularTurnSpeed is in degrees per second and is converted to radians on entry, so a value
  // changed in mid-turn moves the stopping angle at once but the turning rate only at the next
  // entry. _Drag is the share of speed lost per second.
  types.Component<InstantTurn, AFreeSwim>("Aquarium.Fish.State.InstantTurn")
      .Field("_AngularTurnSpeed", &InstantTurn::_AngularTurnSpeed)
      .Field("_Drag", &InstantTurn::_Drag)
      .Field("_Duration", &InstantTurn::_Duration);
}

// Puts the whole glide tuning on AGlide, so the concrete glides need no more than a name and a
// base.
void DescribeGlides(Types& types) {
  // Not every field matters to every variant of AGlide. The turn weight curve is read by the
  // weighted variant alone, while the cruising one ignores the minimum animation speed, the
  // angular animation pair and the chance to change direction. That chance is a percentage,
  // compared with a random value times 100. Both curves are read at the elapsed share of the drawn
  // duration.
  types.Component<AGlide, AFreeSwim>("Aquarium.Fish.State.AGlide")
      .Field("_AnimSpeedWeight", &AGlide::_AnimSpeedWeight)
      .Field("_AnimAngularSpeedWeight", &AGlide::_AnimAngularSpeedWeight)
      .Field("_AnimAngularSpeedAccel", &AGlide::_AnimAngularSpeedAccel)
      .Field("_DurationRange", &AGlide::_DurationRange)
      .Field("_ForceWeightRange", &AGlide::_ForceWeightRange)
      .Field("_ForceCurve", &AGlide::_ForceCurve)
      .Field("_AnimSpeedMin", &AGlide::_AnimSpeedMin)
      .Field("_TurnAngularSpeedWeightRange", &AGlide::_TurnAngularSpeedWeightRange)
      .Field("_TurnAngularSpeedWeightCurve", &AGlide::_TurnAngularSpeedWeightCurve)
      .Field("_TargetPosArriveDistanceThreshold", &AGlide::_TargetPosArriveDistanceThreshold)
      .Field("_TargetPosDistanceRange", &AGlide::_TargetPosDistanceRange)
      .Field("_TargetPosHeightAngleMax", &AGlide::_TargetPosHeightAngleMax)
      .Field("_ChangeDirectionChance", &AGlide::_ChangeDirectionChance)
      .Field("_InstantTurnAngleThreshold", &AGlide::_InstantTurnAngleThreshold)
      .Field("_UseInstantTurn", &AGlide::_UseInstantTurn)
      .Field("_ForceMute", &AGlide::_ForceMute);
  types.Component<PhysicsSwim, AGlide>("Aquarium.Fish.State.PhysicsSwim");
  types.Component<PhysicsSwim2, AGlide>("Aquarium.Fish.State.PhysicsSwim2");
  types.Component<PhysicsSwim3, AGlide>("Aquarium.Fish.State.PhysicsSwim3");
}

// Describes the states in which a fish reacts to something: springs, flights, feeding and attacks.
void DescribeInteractions(Types& types) {
  // Spring derives from AFreeSwim and not from AFlight, so its start speed and deceleration are
  // separate members from the AFlight fields of the same names, and tuning one leaves the other
  // alone.
  types.Component<Spring, AFreeSwim>("Aquarium.Fish.State.Spring")
      .Field("_SpringStartSpeedRange", &Spring::_SpringStartSpeedRange)
      .Field("_SpringStartSpeedDecel", &Spring::_SpringStartSpeedDecel)
      .Field("_DurationRange", &Spring::_DurationRange)
      .Field("_AnimSpeedWeight", &Spring::_AnimSpeedWeight);
  types.Component<AFlight, AFreeSwim>("Aquarium.Fish.State.AFlight")
      .Field("_SpringStartSpeedRange", &AFlight::_SpringStartSpeedRange)
      .Field("_SpringStartSpeedDecel", &AFlight::_SpringStartSpeedDecel)
      .Field("_SpringDurationRange", &AFlight::_SpringDurationRange)
      .Field("_SpringAnimSpeedWeight", &AFlight::_SpringAnimSpeedWeight)
      .Field("_AngularTurnSpeed", &AFlight::_AngularTurnSpeed)
      .Field("_InstantTurnDuration", &AFlight::_InstantTurnDuration)
      .Field("_InstantTurnAngleThreshold", &AFlight::_InstantTurnAngleThreshold)
      .Field("_TurnAngularSpeedWeightRange", &AFlight::_TurnAngularSpeedWeightRange)
      .Field("_EnoughDistance", &AFlight::_EnoughDistance);
  // SpringTo and BeAttacked are tuned through AFlight. BeAttacked also takes a speed weight and
  // its duration, but those arrive in its parameter at entry and so are no fields here.
  types.Component<SpringTo, AFlight>("Aquarium.Fish.State.SpringTo");
  types.Component<BeAttacked, AFlight>("Aquarium.Fish.State.BeAttacked");
  // The two speed fields are read again on every feeding update, whereas the turn weight is drawn
  // from its range once per entry.
  types.Component<EatFeed, AFreeSwim>("Aquarium.Fish.State.EatFeed")
      .Field("_MoveSpeed", &EatFeed::_MoveSpeed)
      .Field("_MoveSpeedAccel", &EatFeed::_MoveSpeedAccel)
      .Field("_TurnAngularSpeedWeightRange", &EatFeed::_TurnAngularSpeedWeightRange)
      .Field("_MoveAnimSpeedWeight", &EatFeed::_MoveAnimSpeedWeight);
  // The two _BeAttackedFish fields do not affect the attacker: they are handed to the target when
  // the attack lands. _TimeOut is in the same unit as Dt, and the chase ends once the elapsed time
  // exceeds it.
  types.Component<AttackFish, AFreeSwim>("Aquarium.Fish.State.AttackFish")
      .Field("_MoveSpeed", &AttackFish::_MoveSpeed)
      .Field("_TargetPosArriveDistanceThreshold", &AttackFish::_TargetPosArriveDistanceThreshold)
      .Field("_TurnAngularSpeedWeightRange", &AttackFish::_TurnAngularSpeedWeightRange)
      .Field("_AfterAttackMoveSpeed", &AttackFish::_AfterAttackMoveSpeed)
      .Field("_AttackAnimSpeedWeight", &AttackFish::_AttackAnimSpeedWeight)
      .Field("_BeAttackedFishSpeedWeight", &AttackFish::_BeAttackedFishSpeedWeight)
      .Field("_BeAttackedFishSpeedWeightDecelDuration", &AttackFish::_BeAttackedFishSpeedWeightDecelDuration)
      .Field("_TimeOut", &AttackFish::_TimeOut);
}

// Describes the finger followers, with the gap table's row type ahead of the state that holds a
// list of such rows.
void DescribeFollowers(Types& types) {
  // A row's _MaxCount is the follower count at which its gap applies in full.
  types.Record<FollowFinger::FishGapData>("Aquarium.Fish.State.FollowFinger.FishGapData")
      .Field("_MaxCount", &FollowFinger::FishGapData::_MaxCount)
      .Field("_FishGapMinRange", &FollowFinger::FishGapData::_FishGapMinRange);
  // _OriginAnimatorSpeed doubles as working state: FollowFingerFake overwrites it on entry when
  // the fish has an animator, and restores the animator from it on leaving. _FishGapMinRange is
  // the gap FollowFinger falls back on when its table is empty.
  types.Component<AFollowFinger, AFreeSwim>("Aquarium.Fish.State.AFollowFinger")
      .Field("_MoveAnimSpeedWeight", &AFollowFinger::_MoveAnimSpeedWeight)
      .Field("_MoveSpeedRange", &AFollowFinger::_MoveSpeedRange)
      .Field("_MoveSpeedDistanceRange", &AFollowFinger::_MoveSpeedDistanceRange)
      .Field("_MoveSpeedAccel", &AFollowFinger::_MoveSpeedAccel)
      .Field("_FingerPosDepth", &AFollowFinger::_FingerPosDepth)
      .Field("_AnimAngularSpeedWeight", &AFollowFinger::_AnimAngularSpeedWeight)
      .Field("_AnimAngularSpeedAccel", &AFollowFinger::_AnimAngularSpeedAccel)
      .Field("_TurnAngularSpeedWeight", &AFollowFinger::_TurnAngularSpeedWeight)
      .Field("_FishGapMinRange", &AFollowFinger::_FishGapMinRange)
      .Field("_WidenFishGapSpeed", &AFollowFinger::_WidenFishGapSpeed)
      .Field("_PercentageIdleAtEnd", &AFollowFinger::_PercentageIdleAtEnd)
      .Field("_PercentagePhysicsSwimAtEnd", &AFollowFinger::_PercentagePhysicsSwimAtEnd)
      .Field("_OriginAnimatorSpeed", &AFollowFinger::_OriginAnimatorSpeed)
      .Field("_LookAtThresholdDistance", &AFollowFinger::_LookAtThresholdDistance);
  // The rows must be listed by rising _MaxCount, because the lookup stops at the first row that
  // reaches the follower count.
  types.Component<FollowFinger, AFollowFinger>("Aquarium.Fish.State.FollowFinger")
      .Field("_FishGapDatas", &FollowFinger::_FishGapDatas);
  // Reports StateType::FollowFinger, the same as FollowFinger, although it is registered under its
  // own name.
  types.Component<FollowFingerFake, AFollowFinger>("Aquarium.Fish.State.FollowFingerFake");
  // The distance takes the place of a tank depth when this state works out the finger point.
  types.Component<FollowFingerVR, AFollowFinger>("Aquarium.Fish.State.FollowFingerVR")
      .Field("_DistanceFromCamera", &FollowFingerVR::_DistanceFromCamera);
}

}  // namespace
}  // namespace Aquarium::Fish::State

// Fills the table in one pass. The machine helper goes first because it describes AFreeSwim, the
// base that the other four helpers refer to.
void Aquarium::RegisterStateTypes(engine::Types& types) {
  using namespace Fish::State;
  DescribeMachine(types);
  DescribeWandering(types);
  DescribeGlides(types);
  DescribeInteractions(types);
  DescribeFollowers(types);
}
