#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/text.h"

namespace Core::Audio {

/// Plays clips on the AudioSource of its node, at its own volume times a global one. Playing and setting the volume
/// throw until the AudioPlayerManager exists.
class AudioPlayer : public engine::Component {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;

  /// Added on first use.
  engine::AudioSource& AudioSource();

  // What was last set here, whatever the source says.
  float Volume() const { return _Volume; }
  float Pitch() const { return _Pitch; }
  bool PlayOnAwake() const { return _PlayOnAwake; }
  bool Loop() const { return _Loop; }
  bool Mute() const { return _Mute; }
  void SetVolume(float value);
  void SetPitch(float value) { AudioSource().pitch = _Pitch = value; }
  void SetPlayOnAwake(bool value) { AudioSource().playOnLoad = _PlayOnAwake = value; }
  void SetLoop(bool value) { AudioSource().loop = _Loop = value; }
  void SetMute(bool value) { AudioSource().mute = _Mute = value; }
  virtual void UpdateVolume() = 0;

  /// Replaces the source's clip, even with none. `delay` counts samples at 44,100 a second.
  void Play(const std::string& assetName, bool playOnAwake, bool loop, float volume, float pitch, float delay);
  void Play(const Clip& clip, bool playOnAwake, bool loop, float volume, float pitch, float delay);
  /// Beside whatever is playing.
  void PlayOneShot(const std::string& assetName, bool playOnAwake, bool loop, float volume, float pitch);
  void PlayOneShot(const Clip& clip, bool playOnAwake, bool loop, float volume, float pitch);

  void Stop() { AudioSource().Stop(); }
  void Pause() { AudioSource().Pause(); }
  void UnPause() { AudioSource().UnPause(); }
  void ClearAudioClip() { AudioSource().SetClip(nullptr); }
  bool IsPlaying() { return AudioSource().isPlaying(); }
  Clip GetCurrentAudioClip() { return AudioSource().clip(); }
  engine::MaybeText GetCurrentAudioClipName();

 private:
  void Configure(bool playOnAwake, bool loop, float volume, float pitch);
  /// `use` is dropped when the load outlasts this player.
  void Load(const std::string& assetName, std::function<void(const Clip&)> use);

  bool _PlayOnAwake = false;
  bool _Loop = false;
  bool _Mute = false;
  float _Volume = 0;
  float _Pitch = 0;
  engine::Ref<engine::AudioSource> _AudioSource;
};

class SoundPlayer final : public AudioPlayer {
 public:
  void UpdateVolume() override;
};

class MusicPlayer final : public AudioPlayer {
 public:
  void UpdateVolume() override;
};

/// Goes by the global sound volume, but takes up a new one only when it next plays or changes its own.
class CharacterPlayer final : public AudioPlayer {
 public:
  void UpdateVolume() override;
};

}  // namespace Core::Audio
