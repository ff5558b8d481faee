#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/audio/audio_source.h"
#include "engine/core/callback.h"
#include "foundation/singleton/singleton_component.h"

/// Plays the music, the UI's and the system's sounds, one clip at a time each, and sets the level of the scene's
/// ambience. The player's two switches and two volumes are kept in the preferences. A name that is no clip plays
/// nothing.
class AudioManager : public Utils::Singleton::SingletonComponent<AudioManager> {
 public:
  enum class AudioType { BgMusic, UISound, SystemSound };
  using Clip = std::shared_ptr<engine::AudioClip>;
  using Source = engine::Ref<engine::AudioSource>;

  static constexpr float BgMusicFadeOutDuration = 0.5f;

  /// Of the UI's and the system's sounds.
  float Volume() const { return _musicVolume; }
  /// Of the music and the ambience.
  float BgVolume() const { return _musicBgVolume; }
  // For this run only. A volume that is about the same as before touches no source.
  void SetVolume(float value);
  void SetBgVolume(float value);
  // Also for later runs, and for ResumeAllMusicAndSound.
  void SaveVolume(float value);
  void SaveBgVolume(float value);

  bool MusicBgSet() const { return _musicBgSet; }
  bool MusicEffectSet() const { return _musicEffectSet; }
  /// Off fades the music out; on does not start it again.
  void SetMusicBgSet(bool on);
  /// A sound that is playing goes on.
  void SetMusicEffectSet(bool on);

  /// Looping. `onEnd` is called once, just before the end of the first pass, even if the music has been replaced.
  void PlayBgMusic(const std::string& assetName, engine::Callback<> onEnd = nullptr);
  /// No louder than BgVolume.
  void PlayBgMusic(const std::string& assetName, float volume, bool isLoop, engine::Callback<> onEnd);
  /// Fades out.
  void StopBgMusic();

  /// No louder than Volume. Without `isLoop` or `pitchValue` it plays as the sound before it did.
  void PlayUISound(const std::string& assetName, std::optional<float> volume = {}, std::optional<bool> isLoop = {},
                   std::optional<float> pitchValue = {});
  void StopUIAudio(const Source& source);
  /// At exactly that volume, whatever the settings.
  void PlaySystemSound(const std::string& assetName, float volume);

  void AddSceneAudioSource(const Source& source);
  /// Nil, or one that has been destroyed, takes away all those that have.
  void RemoveSceneAudioSource(const Source& source);
  // These ignore a source that has not been added.
  void PlaySceneAudio(const Source& source);
  void StopSceneAudio(const Source& source);

  /// Turns both volumes to 0 and remembers them. Until a resume, further calls do nothing.
  void StopAllMusicAndSound();
  /// Applies the volumes that were last remembered or saved, whether or not anything was stopped.
  void ResumeAllMusicAndSound();

  /// Until this is called, a clip that has been unloaded is not loaded again.
  void RemoveUnloadedAudioClips();
  engine::AudioSource& GetAudioSource(AudioType type) const { return *engine::At(_audioSourceDic, int(type)); }

 private:
  void OnCreate() override;

  /// Calls `use` only with a clip.
  void GetAudioClip(const std::string& assetName, std::function<void(const Clip&)> use);
  bool IsSceneSource(const Source& source) const;
  static void PlayOn(engine::AudioSource& source, const Clip& clip, float volume);

  bool _musicBgSet = true;
  bool _musicEffectSet = true;
  float _musicVolume = 0.5f;
  float _musicBgVolume = 0.5f;
  float _curMusicVolume = 0.5f;
  float _curBgMusicVolume = 0.5f;
  std::array<Source, 3> _audioSourceDic;
  std::unordered_map<std::string, Clip> _audioClipDic;
  /// By identity, so that one that has been destroyed stays until the next sweep of them.
  std::unordered_set<Source, engine::ByIdentity, engine::ByIdentity> _sceneAudioSourceList;
  /// How many were left at that sweep: the next comes when there are twice as many, so that each addition costs
  /// the same however many there are.
  std::size_t _sweptSceneSources = 0;
  bool _isStopMusicAndSound = false;
};
