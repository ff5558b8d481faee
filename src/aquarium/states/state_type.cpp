/*
 * Names a state type by using its value as an index, so the table must keep the enum's order.
 */
#include "aquarium/states/state_type.h"

#include <array>

namespace Aquarium::Fish::State {

std::string_view StateTypeName(StateType type) {
  static constexpr std::array<std::string_view, 16> kNames{
      "None",       "Swim",   "Idle",     "SlowSwim",    "FastSwim",     "InstantTurn",    "SwimToDummy", "AttackFish",
      "BeAttacked", "Spring", "SpringTo", "PhysicsSwim", "FollowFinger", "FollowFingerVR", "FollowPath",  "EatFeed"};
  // A negative value wraps to a huge index, so the one bound check catches it too.
  const auto index = static_cast<std::size_t>(type);
  return index < kNames.size() ? kNames[index] : std::string_view("?");
}

}  // namespace Aquarium::Fish::State
