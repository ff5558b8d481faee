/*
 * Gives the animator parameters one shared spelling, so a typo in a constant's name fails to
 * compile where one in a bare string would not. The views point at string literals, which live as
 * long as the program.
 */
#pragma once

#include <string_view>

namespace Aquarium {

/// The animator parameters that the fish's states and controllers drive.
struct FishTankCommon {
  static constexpr std::string_view AnimParamName_InstantTurn = "InstantTurn";
  static constexpr std::string_view AnimParamName_InstantTurnDirection = "InstantTurnDirection";
  static constexpr std::string_view AnimParamName_InstantTurnSpeed = "InstantTurnSpeed";
  static constexpr std::string_view AnimParamName_SwimSpeed = "SwimSpeed";
  static constexpr std::string_view AnimParamName_Swim = "Swim";
  static constexpr std::string_view AnimParamName_AngularSpeed = "AngularSpeed";
  // The text is "None", not empty, so a test for emptiness does not catch it.
  static constexpr std::string_view AnimParamName_None = "None";
  static constexpr std::string_view AnimParamName_Spring = "Spring";
  static constexpr std::string_view AnimParamName_FastSwim = "FastSwim";
  static constexpr std::string_view AnimParamName_Attack = "Attack";
  static constexpr std::string_view AnimParamName_AttackSpeed = "AttackSpeed";
};

}  // namespace Aquarium
