/*
 * Gives the fishing scripts static entry points that keep no state and pass their work to the
 * fishing, sound and scene singletons. Playing a float animation also needs a live view with a
 * float, and is dropped without one. The sign-up test is plain bit arithmetic and touches no
 * manager.
 */
#include "fishing/facade/lua_extend_for_fish.h"

#include "characters/audio/audio_manager.h"
#include "fishing/facade/fishing_manager.h"
#include "fishing/floats/floats_animation.h"
#include "fishing/floats/floats_object.h"
#include "scene/scene_manager.h"

namespace Extend {

using Core::Scene::SceneManager;

void LuaExtendForFish::AddLineFightFX(int curIndex, const std::string& effectName, const std::string& soundName,
                                      engine::Callback<void(int)> callback, float time) {
  FishingManager::Instance().AddLineFightFX(curIndex, effectName, soundName, std::move(callback), time);
}

void LuaExtendForFish::AddLineFightFX(int curIndex, const std::string& effectName, const std::string& soundName,
                                      engine::Callback<void(int)> callback, float shakeIndex, float time) {
  FishingManager::Instance().AddLineFightFX(curIndex, effectName, soundName, std::move(callback), shakeIndex, time);
}

void LuaExtendForFish::PlayFloatsAnimation(int key, int _animationType, float _duration, float _value, int _ease,
                                           engine::Callback<void(int)> callback) {
  // Without a view or a float the call ends here and `callback` is not run, so a script must not
  // wait on it.
  FishingManager& manager = FishingManager::Instance();
  if (!manager.fishingObject || !manager.fishingObject->floats) return;
  auto animation = std::make_shared<Fishing::Floats::FloatsAnimation>();
  animation->animationType = _animationType;
  animation->duration = _duration;
  animation->value = _value;
  animation->ease = _ease;
  manager.fishingObject->floats->PlayFloatsAnimation(key, animation, std::move(callback));
}

void LuaExtendForFish::ChangeBGMVolume(float volume) {
  // Each manager is given its own copy of the level, so both must be set for the two to agree.
  FishingManager::Instance().SetBGMVolume(volume);
  AudioManager::Instance().SetBgVolume(volume);
}

void LuaExtendForFish::ChangeSFXVolume(float volume) {
  FishingManager::Instance().SetSFXVolume(volume);
  AudioManager::Instance().SetVolume(volume);
}

void LuaExtendForFish::ChangeWaterMode(int mode) { SceneManager::Instance().SetWaterMode(mode); }
void LuaExtendForFish::ChangeBloomMode(int mode) { SceneManager::Instance().SetBloomMode(mode); }
void LuaExtendForFish::ChangeVibrateMode(int mode) { SceneManager::Instance().SetVibrateMode(mode); }

std::int32_t LuaExtendForFish::CheckSignupResult(std::int32_t day, std::int32_t signupDay, std::int32_t index) {
  // Unsigned arithmetic: the difference may overflow and the top bit may be the one asked for.
  const auto shift = (static_cast<std::uint32_t>(day) - static_cast<std::uint32_t>(index)) & 31u;
  // Day 5 with index 3 tests bit 2, so signupDay 6 answers 4. Bit 31 comes back negative, so
  // compare the result with 0 rather than asking for a positive number.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(signupDay) & (1u << shift));
}

}  // namespace Extend
