#pragma once

#include "characters/audio/audio_player.h"
#include "characters/controller.h"

namespace Core::CharacterX {

/// A character's own voice. Playing and setting the volume throw until the AudioPlayerManager exists.
class AudioCtrl final : public engine::Object, public IDispose {
 public:
  const Ref<Audio::CharacterPlayer>& AudioPlayer() const { return player; }
  void SetAudioPlayer(const Ref<Audio::CharacterPlayer>& value) { player = value; }

  /// Plays the clip once. A failure is an error line.
  void PlayAudio(const MaybeText& audioClipName, bool playOnAwake, bool loop, float volume, float pitch);

  // Without a player these do nothing.
  void SetAudioSourceEnable(bool enable);
  void SetAudioSpatialBlend(float spatialBlend);
  void SetAudioMinDistance(float minDistance);
  void SetAudioMaxDistance(float maxDistance);
  void SetAudioMute(bool mute);
  void SetAudioLoop(bool loop);
  void SetAudioVolume(float volume);
  void SetAudioPitch(int pitch);
  bool IsAudioPlaying() const { return player && player->IsPlaying(); }

  void Dispose() override;

 private:
  Ref<Audio::CharacterPlayer> player;
};

}  // namespace Core::CharacterX
