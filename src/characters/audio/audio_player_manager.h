#pragma once

#include <string>

#include "characters/audio/audio_player.h"
#include "engine/core/ordered_map.h"
#include "foundation/singleton/singleton_component.h"

namespace Core::Audio {

/// Sound players and music players under names of the scripts' choosing, each made by its first play and then kept.
/// It exists once the scripts have called `Init`.
class AudioPlayerManager : public Utils::Singleton::SingletonComponent<AudioPlayerManager> {
 public:
  float GlobalSoundVolume() const { return sounds.volume; }
  float GlobalMusicVolume() const { return music.volume; }
  void SetGlobalSoundVolume(float value) { sounds.SetVolume(value); }
  void SetGlobalMusicVolume(float value) { music.SetVolume(value); }

  engine::Ref<SoundPlayer> GetSoundPlayer(const std::string& name) const { return sounds.Find(name).As<SoundPlayer>(); }
  engine::Ref<MusicPlayer> GetMusicPlayer(const std::string& name) const { return music.Find(name).As<MusicPlayer>(); }

  void PlaySound(const std::string& name, const std::string& assetName, bool playOnAwake, bool loop, float volume,
                 float pitch);
  void PlayMusic(const std::string& name, const std::string& assetName, bool playOnAwake, bool loop, float volume,
                 float pitch, float delay);

  // The music only.
  void StopAll() { music.Each(&AudioPlayer::Stop); }
  void PauseAll() { music.Each(&AudioPlayer::Pause); }
  void UnPauseAll() { music.Each(&AudioPlayer::UnPause); }

 private:
  /// The players of one kind.
  struct Group {
    engine::Ref<AudioPlayer> Find(const std::string& name) const;
    template <class Player>
    AudioPlayer& Obtain(const std::string& name);
    void Each(void (AudioPlayer::*operation)()) const;
    void SetVolume(float value);

    float volume = 1;
    engine::Ref<engine::Node> root;
    engine::OrderedMap<std::string, engine::Ref<AudioPlayer>> players;
  };

  void OnCreate() override;

  Group sounds, music;
};

}  // namespace Core::Audio
