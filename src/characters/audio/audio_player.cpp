/*
 * Plays clips through the audio source of its node, given either an asset name or a clip. A call
 * by name loads the clip and then goes on as the call by clip does, so its settings reach the
 * source only when the load has answered. The source gets the player's own volume times a global
 * one, which each subclass picks in UpdateVolume.
 */
#include "characters/audio/audio_player.h"

#include "characters/audio/audio_player_manager.h"
#include "characters/load_asset.h"

namespace Core::Audio {

engine::AudioSource& AudioPlayer::AudioSource() {
  if (!_AudioSource) _AudioSource = node().GetOrAddComponent<engine::AudioSource>();
  return *_AudioSource;
}

void AudioPlayer::SetVolume(float value) {
  // Kept unscaled, so that the product can be worked out afresh when the global volume changes:
  // 0.5 gives 0.4 under a global 0.8, and 0.5 again under 1.
  _Volume = value;
  UpdateVolume();
}

void AudioPlayer::Play(const std::string& assetName, bool playOnAwake, bool loop, float volume, float pitch,
                       float delay) {
  Load(assetName, [=, this](const Clip& clip) { Play(clip, playOnAwake, loop, volume, pitch, delay); });
}

void AudioPlayer::Play(const Clip& clip, bool playOnAwake, bool loop, float volume, float pitch, float delay) {
  Configure(playOnAwake, loop, volume, pitch);
  AudioSource().SetClip(clip);
  // Whole samples only: a delay of 22050.7 becomes 22050, half a second.
  AudioSource().PlayAfterSamples(engine::Truncate<std::int64_t>(delay));
}

void AudioPlayer::PlayOneShot(const std::string& assetName, bool playOnAwake, bool loop, float volume, float pitch) {
  Load(assetName, [=, this](const Clip& clip) { PlayOneShot(clip, playOnAwake, loop, volume, pitch); });
}

void AudioPlayer::PlayOneShot(const Clip& clip, bool playOnAwake, bool loop, float volume, float pitch) {
  // These are settings of the node's one source, so they also replace those of whatever it is
  // playing already.
  Configure(playOnAwake, loop, volume, pitch);
  AudioSource().PlayOneShot(clip);
}

engine::MaybeText AudioPlayer::GetCurrentAudioClipName() {
  const Clip clip = GetCurrentAudioClip();
  return clip ? engine::MaybeText(clip->name) : std::nullopt;
}

void AudioPlayer::Configure(bool playOnAwake, bool loop, float volume, float pitch) {
  SetVolume(volume);
  SetPitch(pitch);
  SetPlayOnAwake(playOnAwake);
  SetLoop(loop);
}

void AudioPlayer::Load(const std::string& assetName, std::function<void(const Clip&)> use) {
  // `use` may hold a bare `this`, so it must not run before the reference has shown that the
  // player still exists.
  const auto onLoaded = [self = engine::Ref(this), use = std::move(use)](const Clip& clip) {
    if (self) use(clip);
  };
  LoadMainObject<engine::AudioClip>(Asset::AssetType::Audio, assetName, onLoaded);
}

void SoundPlayer::UpdateVolume() {
  AudioSource().volume = Volume() * AudioPlayerManager::Instance().GlobalSoundVolume();
}

void MusicPlayer::UpdateVolume() {
  AudioSource().volume = Volume() * AudioPlayerManager::Instance().GlobalMusicVolume();
}

void CharacterPlayer::UpdateVolume() {
  AudioSource().volume = Volume() * AudioPlayerManager::Instance().GlobalSoundVolume();
}

}  // namespace Core::Audio
