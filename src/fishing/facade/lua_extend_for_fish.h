#pragma once

#include <cstdint>
#include <string>

#include "engine/core/callback.h"

#include "engine/core/object.h"

namespace Extend {

/// Static helpers for the fishing scripts: the view's and the sound manager's volumes together, the scene's modes,
/// and the sign-up calendar's bit test. The scripts may also make one, which holds nothing.
class LuaExtendForFish : public engine::Object {
 public:
  /// The fishing manager's line effect, which calls `callback` with the effect's index when it arrives.
  static void AddLineFightFX(int curIndex, const std::string& effectName, const std::string& soundName,
                             engine::Callback<void(int)> callback, float time);
  static void AddLineFightFX(int curIndex, const std::string& effectName, const std::string& soundName,
                             engine::Callback<void(int)> callback, float shakeIndex, float time);
  /// A bite of the float, made from its parts; `callback` hears the key when it ends.
  static void PlayFloatsAnimation(int key, int _animationType, float _duration, float _value, int _ease,
                                  engine::Callback<void(int)> callback);
  static void ChangeBGMVolume(float volume);
  static void ChangeSFXVolume(float volume);
  static void ChangeWaterMode(int mode);
  static void ChangeBloomMode(int mode);
  static void ChangeVibrateMode(int mode);
  /// signupDay AND the bit of (day - index) modulo 32: that bit's value when it is set, else 0.
  static std::int32_t CheckSignupResult(std::int32_t day, std::int32_t signupDay, std::int32_t index);
};

}  // namespace Extend
