/*
 * Registers the pointer input and the feed components by name, tying each listed field name to its
 * member. A renamed member needs its string kept in step with whatever refers to it.
 */
#include "aquarium/bindings.h"
#include "aquarium/input/a_feed.h"
#include "aquarium/input/aquarium_input_controller.h"
#include "aquarium/tank/fish_tank.h"
#include "engine/core/describe.h"

void Aquarium::RegisterInputTypes(engine::Types& types) {
  // The elapsed time and the button flag are left out, since OnUpdate rewrites them with each
  // press.
  types.Component<AquariumInputController>("Aquarium.AquariumInputController")
      .Field("_FishTank", &AquariumInputController::_FishTank)
      .Field("_Camera", &AquariumInputController::_Camera)
      .Field("_SpringByFingerDistanceMax", &AquariumInputController::_SpringByFingerDistanceMax)
      .Field("_FollowFingerDistanceMax", &AquariumInputController::_FollowFingerDistanceMax)
      .Field("_PercentageSpringAtClick", &AquariumInputController::_PercentageSpringAtClick)
      .Field("_PercentageSpringToAtClick", &AquariumInputController::_PercentageSpringToAtClick)
      .Field("_ClickThresholdTime", &AquariumInputController::_ClickThresholdTime);
  using Feed::AFeed;
  // _LifeTime is only a default here: AFeed::Init overwrites it.
  types.Component<AFeed>("Aquarium.Feed.AFeed")
      .Field("_SinkSpeed", &AFeed::_SinkSpeed)
      .Field("_StartAngularSpeed", &AFeed::_StartAngularSpeed)
      .Field("_LifeTime", &AFeed::_LifeTime)
      .Field("_LureTerm", &AFeed::_LureTerm)
      .Field("_LureRadius", &AFeed::_LureRadius)
      .Field("_LureRadiusIncrease", &AFeed::_LureRadiusIncrease);
  // Names AFeed as its base and lists no fields, having none of its own.
  types.Component<Feed::NormalFeed, AFeed>("Aquarium.Feed.NormalFeed");
}
