/*
 * Registers the fish, its controllers and the cohesion record with the engine's type registry,
 * pairing each registered name with a C++ type or member pointer. RegisterFishTypes is the entry
 * point and calls the three describing functions in turn. The names are plain strings, so renaming
 * a member in C++ leaves its registered name as it was, and a new member stays unregistered until
 * a Field call is added for it.
 */
#include "aquarium/bindings.h"
#include "aquarium/fish/a_ai_controller.h"
#include "aquarium/fish/a_animation_controller.h"
#include "aquarium/fish/a_body_controller.h"
#include "aquarium/fish/a_fish.h"
#include "aquarium/fish/info_controller.h"
#include "aquarium/fish/normal_move_controller.h"
#include "aquarium/fish/physics_move_controller.h"
#include "aquarium/states/a_state_controller.h"
#include "engine/animation/animator_graph.h"
#include "engine/core/describe.h"
#include "engine/physics/colliders.h"
#include "engine/world/node.h"

namespace Aquarium::Fish {
namespace {

using engine::Types;

// The fish and its controllers are template data only: the scripts reach fish through the aquarium's fronts.
void DescribeFish(Types& types) {
  // Holds the public members that a template can fill. The body, tank, animator and rigid body are
  // private to AFish and are found at run time. `_Id` is registered too, but Init overwrites it,
  // and the final size is `_ScaleWeight` times the factor given to Init.
  types.Component<AFish>("Aquarium.Fish.AFish")
      .Field("_Id", &AFish::_Id)
      .Field("_AnimationController", &AFish::_AnimationController)
      .Field("_StateController", &AFish::_StateController)
      .Field("_MoveController", &AFish::_MoveController)
      .Field("_InfoController", &AFish::_InfoController)
      .Field("_AIController", &AFish::_AIController)
      .Field("_BodyController", &AFish::_BodyController)
      .Field("_BodyContainer", &AFish::_BodyContainer)
      .Field("_CapsuleCollider", &AFish::_CapsuleCollider)
      .Field("_AnimatorController", &AFish::_AnimatorController)
      .Field("_ScaleWeight", &AFish::_ScaleWeight)
      .Field("_SizeRandomRange", &AFish::_SizeRandomRange);
  // The second template argument names the base. AFish has a pure virtual method and cannot be
  // instantiated itself, while NormalFish can and adds no fields.
  types.Component<NormalFish, AFish>("Aquarium.Fish.NormalFish");
}

void DescribeCohesion(Types& types) {
  using Row = AAIController::CohesionData;
  // The registered name follows the nesting of the record inside AAIController.
  types.Record<Row>("Aquarium.Fish.AAIController.CohesionData")
      .Field("_MinCount", &Row::_MinCount)
      .Field("_CohesionWeight", &Row::_CohesionWeight)
      .Field("_CohesionRandomWeight", &Row::_CohesionRandomWeight)
      .Field("_PercentageCohesionCalculation1", &Row::_PercentageCohesionCalculation1)
      .Field("_PercentageCohesionCalculation2", &Row::_PercentageCohesionCalculation2)
      .Field("_IgnoreCohesionChance", &Row::_IgnoreCohesionChance)
      .Field("_IgnoreCohesionDurationRange", &Row::_IgnoreCohesionDurationRange)
      .Field("_ChaseLeaderDistanceRange", &Row::_ChaseLeaderDistanceRange)
      .Field("_ChaseLeaderPosOffsetRadiusWeight", &Row::_ChaseLeaderPosOffsetRadiusWeight)
      .Field("_ChaseLeaderPosOffsetRadiusRange", &Row::_ChaseLeaderPosOffsetRadiusRange)
      .Field("_ChaseLeaderSpeedDistanceRange", &Row::_ChaseLeaderSpeedDistanceRange)
      .Field("_ChaseLeaderSpeedWeightRange", &Row::_ChaseLeaderSpeedWeightRange);
}

// Each base is described before the types that name it as theirs; keep to that when adding a
// controller.
void DescribeControllers(Types& types) {
  // A stored false does not outlast AFish::Init, which enables every controller the fish has.
  types.Component<AController>("Aquarium.Fish.AController").Field("_isEnabled", &AController::_isEnabled);
  // `_LowPass` is the share of the old value that a frame keeps: at 0.8, a step from 0 to 1 moves
  // the parameter to 0.2, and at 0 the step passes unfiltered. The unit lists are private run-time
  // state and are left out.
  types.Component<AAnimationController, AController>("Aquarium.Fish.AAnimationController")
      .Field("_LowPass", &AAnimationController::_LowPass);
  types.Component<NormalAnimationController, AAnimationController>("Aquarium.Fish.NormalAnimationController");
  types.Component<ABodyController, AController>("Aquarium.Fish.ABodyController");
  types.Component<NormalBodyController, ABodyController>("Aquarium.Fish.NormalBodyController");
  types.Component<InfoController, AController>("Aquarium.Fish.InfoController")
      .Field("_TargetPos", &InfoController::_TargetPos);
  // The decel is a field of its own, and AMoveController::OnMyUpdate reads it rather than the
  // duration. Only SetSpeedWeight derives one from the other, so data that starts at a weight of 2
  // and should relax over 4 seconds has to carry a decel of 0.25.
  types.Component<AMoveController, AController>("Aquarium.Fish.AMoveController")
      .Field("_SpeedWeight", &AMoveController::_SpeedWeight)
      .Field("_SpeedWeightDecelDuration", &AMoveController::_SpeedWeightDecelDuration)
      .Field("_SpeedWeightDecel", &AMoveController::_SpeedWeightDecel)
      .Field("GoalSpeed", &AMoveController::GoalSpeed)
      .Field("GoalSpeedAccel", &AMoveController::GoalSpeedAccel);
  // AMoveController reaches the speed through virtual hooks and has no field for it, so this mover
  // and the next each register a `_Speed` of their own.
  types.Component<NormalMoveController, AMoveController>("Aquarium.Fish.NormalMoveController")
      .Field("_Speed", &NormalMoveController::_Speed);
  types.Component<PhysicsMoveController, AMoveController>("Aquarium.Fish.PhysicsMoveController")
      .Field("_Speed", &PhysicsMoveController::_Speed)
      .Field("_Drag", &PhysicsMoveController::_Drag);
  types.Component<AAIController, AController>("Aquarium.Fish.AAIController")
      .Field("_PercentageTargetPosAngle1", &AAIController::_PercentageTargetPosAngle1)
      .Field("_PercentageTargetPosAngle2", &AAIController::_PercentageTargetPosAngle2)
      .Field("_PercentageTargetPosAngle3", &AAIController::_PercentageTargetPosAngle3)
      .Field("_PercentageTargetPosAngle4", &AAIController::_PercentageTargetPosAngle4)
      .Field("_NeedBottomMarginByColliderHeight", &AAIController::_NeedBottomMarginByColliderHeight)
      .Field("_NeedFloatingHeightRange", &AAIController::_NeedFloatingHeightRange)
      .Field("_NeedCheckReturnToBound", &AAIController::_NeedCheckReturnToBound)
      .Field("_FloatingHeightRange", &AAIController::_FloatingHeightRange)
      .Field("_SightWeightForCheckReturnToBound", &AAIController::_SightWeightForCheckReturnToBound)
      .Field("_CowardModeDurationRange", &AAIController::_CowardModeDurationRange)
      .Field("_NoCowardModeDurationRange", &AAIController::_NoCowardModeDurationRange)
      .Field("_CowardDistanceRangeForWeight", &AAIController::_CowardDistanceRangeForWeight)
      .Field("_CowardWeight", &AAIController::_CowardWeight)
      .Field("_CowardFoodChainMax", &AAIController::_CowardFoodChainMax)
      .Field("_CohesionDatas", &AAIController::_CohesionDatas)
      .Field("_CheckReturnToBoundTerm", &AAIController::_CheckReturnToBoundTerm)
      .Field("_IgnoreCohesionDuration", &AAIController::_IgnoreCohesionDuration);
  types.Component<NormalAIController, AAIController>("Aquarium.Fish.NormalAIController");
}

}  // namespace
}  // namespace Aquarium::Fish

// Goes from the parts to the whole: the controllers described here are registered before AFish,
// whose fields refer to them.
void Aquarium::RegisterFishTypes(engine::Types& types) {
  Fish::DescribeCohesion(types);
  Fish::DescribeControllers(types);
  Fish::DescribeFish(types);
}
