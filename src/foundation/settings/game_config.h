/*
 * Holds the game's name and platform name as compile-time constants.
 */
#pragma once

#include <string_view>

namespace GameBase::GameConfig {

inline constexpr std::string_view GAME_NAME = "kvrt";
inline constexpr std::string_view PLATFORM_NAME = "noPlatform";

}  // namespace GameBase::GameConfig
