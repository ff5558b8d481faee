#pragma once

#include <string>
#include <string_view>

#include "engine/math/vector.h"
#include "fishing/view/fishing_object.h"
#include "foundation/singleton/singleton_component.h"

/// The scripts' one way into the fishing view. It owns the view's root once the template has loaded; until then every
/// member does nothing and answers its neutral value. Most members forward one call to one part of the view, and a
/// few exist only for the scripts' vocabulary.
class FishingManager : public Utils::Singleton::SingletonComponent<FishingManager> {
 public:
  static constexpr std::string_view Template_Fishing = "Fishing";

  engine::Ref<Fishing::FishingObject> fishingObject;
  engine::Ref<engine::Node> avatarObject;  ///< Destroyed by InitFishing and DisposeFishing; nothing sets it.
  int _AIGridConfigIdx = 1;
  float _BGMVolume = 1;
  float _SFXVolume = 1;

  // Lifecycle and status.
  /// Loads the view's template, already preloaded, and keeps an instance of it inactive under this manager.
  void InitBasic();
  void InitFishing();
  void DisposeFishing();
  void PauseFishing();
  void ResumeFishing();
  void SetStatus(int status, int type);
  void SetAniType(int type);
  void SetCastSpeedFactor(float castSpeedFactor);
  void SetCastTime(float castTime);
  void SetCastPosition(engine::Vector3 position);
  void SetCastCameraDistance(float distance);
  float GetFishingStatusDuration(int status) const;

  // The pose of the whole view, in world space.
  void SetFishingPosition(engine::Vector3 position);
  void SetFishingForward(engine::Vector3 forward);
  void SetFishingEulerAngles(engine::Vector3 eulerAngles);
  engine::Vector3 GetFishingEulerAngles() const;

  // Sounds and effects of the settings records and by name.
  void PlayFightSound(int index);
  void PlayFightBGM(int index);
  void StopFightBGM();
  void PlaySound(const Fishing::Actions::Source& player, const Fishing::Actions::Clip& sound);
  void PlayFX(const Fishing::Actions::Effect& effect, const engine::Ref<engine::Transform>& parent, float time,
              engine::Vector3 localPos, engine::Vector3 localEuler, engine::Vector3 localScale);
  /// A sound clip by asset name on the camera's effect source; nothing for "" or "0".
  void PlayEffectAudio(const std::string& audioName);
  /// Plays the sound by name, then sends the effect by name down the line; `callback` hears the effect's index
  /// when it arrives. The first form shakes nothing.
  void AddLineFightFX(int index, const std::string& effectName, const std::string& soundName,
                      engine::Callback<void(int)> callback, float time);
  void AddLineFightFX(int index, const std::string& effectName, const std::string& soundName,
                      engine::Callback<void(int)> callback, float shake, float time);

  float BGMVolume() const { return _BGMVolume; }
  void SetBGMVolume(float volume);
  float SFXVolume() const { return _SFXVolume; }
  void SetSFXVolume(float volume);
  void SetFishingAIGridConfigIndex(int index) { _AIGridConfigIdx = index; }

  /// Runs `call` on the view's root, or gives `neutral` without one.
  template <class R, class F>
  R WithView(R neutral, F call) const {
    return fishingObject ? call(*fishingObject) : neutral;
  }
  template <class F>
  void WithView(F call) const {
    if (fishingObject) call(*fishingObject);
  }

 private:
  void DestroyAvatarObject();
  /// Lets the code below this folder that must see the world find the view's camera, cast range and photo.
  void ShareView() const;
};
