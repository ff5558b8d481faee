/*
 * Keeps named players in two groups, sounds and music, each with a root node and a global volume
 * of its own. A play obtains the player of that name, making it if need be, and hands the call on
 * to it. OnCreate has to come first, since new players hang under the roots it makes.
 */
#include "characters/audio/audio_player_manager.h"

#include "characters/placement.h"

namespace Core::Audio {

engine::Ref<AudioPlayer> AudioPlayerManager::Group::Find(const std::string& name) const {
  const auto* player = players.Find(name);
  return player ? *player : nullptr;
}

template <class Player>
AudioPlayer& AudioPlayerManager::Group::Obtain(const std::string& name) {
  // A reference into the map, so that the assignment below fills the entry itself. A name whose
  // player is gone gets a new one in the same entry.
  engine::Ref<AudioPlayer>& player = players[name];
  if (!player) player = CreateChild(*root, name).AddComponent<Player>();
  return *player;
}

void AudioPlayerManager::Group::Each(void (AudioPlayer::*operation)()) const {
  for (const auto& [name, player] : players) {
    if (player) ((*player).*operation)();
  }
}

void AudioPlayerManager::Group::SetVolume(float value) {
  // Stored before the players are told, because they read it back through the manager; the other
  // way round they would take the old value.
  volume = value;
  Each(&AudioPlayer::UpdateVolume);
}

void AudioPlayerManager::OnCreate() {
  SingletonComponent::OnCreate();
  sounds.root = CreateChild(node(), "_SoundPlayerRoot");
  music.root = CreateChild(node(), "_MusicPlayerRoot");
}

void AudioPlayerManager::PlaySound(const std::string& name, const std::string& assetName, bool playOnAwake, bool loop,
                                   float volume, float pitch) {
  sounds.Obtain<SoundPlayer>(name).PlayOneShot(assetName, playOnAwake, loop, volume, pitch);
}

void AudioPlayerManager::PlayMusic(const std::string& name, const std::string& assetName, bool playOnAwake, bool loop,
                                   float volume, float pitch, float delay) {
  music.Obtain<MusicPlayer>(name).Play(assetName, playOnAwake, loop, volume, pitch, delay);
}

}  // namespace Core::Audio
