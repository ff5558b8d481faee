#pragma once

#include <string_view>

namespace Aquarium::Fish::State {

/// The behaviour a state component stands for. Several classes may report one type; a fish uses the first it lists.
enum class StateType {
  None = 0,
  Swim = 1,
  Idle = 2,
  SlowSwim = 3,
  FastSwim = 4,
  InstantTurn = 5,
  SwimToDummy = 6,
  AttackFish = 7,
  BeAttacked = 8,
  Spring = 9,
  SpringTo = 10,
  PhysicsSwim = 11,
  FollowFinger = 12,
  FollowFingerVR = 13,
  FollowPath = 14,
  EatFeed = 15,
};

/// The member's name; "?" for a value outside the list.
std::string_view StateTypeName(StateType type);

}  // namespace Aquarium::Fish::State
