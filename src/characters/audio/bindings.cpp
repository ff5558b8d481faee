/*
 * Describes the audio singletons and players to the engine's type table: the name each class goes
 * by and the members that can be reached through it. RegisterAudioTypes is the way in and runs the
 * two describing functions, which keep no state of their own. A member that is not listed stays
 * out of the table even if it is public in C++, as GetAudioSource does.
 */
#include "characters/bindings.h"

#include "characters/audio/audio_manager.h"
#include "characters/audio/audio_player_manager.h"
#include "engine/core/describe.h"

namespace Core::Audio {
namespace {

using engine::Overload;
using Name = const std::string&;

void DescribeManager(engine::Types& types) {
  using OnEnd = engine::Callback<>;
  // PlayBgMusic is listed twice under one name, and Overload picks the function by its parameter
  // types, since the bare address would be ambiguous. The braces stand for trailing arguments that
  // may be left out: one for `onEnd`, three for the volume, loop and pitch of PlayUISound. They
  // have to be given here because a pointer to a member function does not carry its C++ defaults.
  types.Singleton<AudioManager>("AudioManager")
      .Property("Volume", &AudioManager::Volume, &AudioManager::SetVolume)
      .Property("BgVolume", &AudioManager::BgVolume, &AudioManager::SetBgVolume)
      .Property("MusicBgSet", &AudioManager::MusicBgSet, &AudioManager::SetMusicBgSet)
      .Property("MusicEffectSet", &AudioManager::MusicEffectSet, &AudioManager::SetMusicEffectSet)
      .Method("PlayBgMusic", Overload<Name, OnEnd>(&AudioManager::PlayBgMusic), {nullptr})
      .Method("PlayBgMusic", Overload<Name, float, bool, OnEnd>(&AudioManager::PlayBgMusic))
      .Method("PlayUISound", &AudioManager::PlayUISound, {nullptr, nullptr, nullptr})
      .Method("StopBgMusic", &AudioManager::StopBgMusic)
      .Method("StopUIAudio", &AudioManager::StopUIAudio)
      .Method("PlaySystemSound", &AudioManager::PlaySystemSound)
      .Method("AddSceneAudioSource", &AudioManager::AddSceneAudioSource)
      .Method("RemoveSceneAudioSource", &AudioManager::RemoveSceneAudioSource)
      .Method("PlaySceneAudio", &AudioManager::PlaySceneAudio)
      .Method("StopSceneAudio", &AudioManager::StopSceneAudio)
      .Method("SaveVolume", &AudioManager::SaveVolume)
      .Method("SaveBgVolume", &AudioManager::SaveBgVolume)
      .Method("RemoveUnloadedAudioClips", &AudioManager::RemoveUnloadedAudioClips)
      .Method("StopAllMusicAndSound", &AudioManager::StopAllMusicAndSound)
      .Method("ResumeAllMusicAndSound", &AudioManager::ResumeAllMusicAndSound);
}

void DescribePlayers(engine::Types& types) {
  using Clip = const AudioPlayer::Clip&;
  // Play and PlayOneShot each come by asset name and by clip, told apart by the first parameter.
  // AudioSource has no setter, so it can be read but not replaced. UpdateVolume is pure in this
  // class; a call through this entry runs the override of the player at hand.
  types.Component<AudioPlayer>("Core.Audio.AudioPlayer")
      .ReadOnly("AudioSource", &AudioPlayer::AudioSource)
      .Property("Volume", &AudioPlayer::Volume, &AudioPlayer::SetVolume)
      .Property("Pitch", &AudioPlayer::Pitch, &AudioPlayer::SetPitch)
      .Property("PlayOnAwake", &AudioPlayer::PlayOnAwake, &AudioPlayer::SetPlayOnAwake)
      .Property("Loop", &AudioPlayer::Loop, &AudioPlayer::SetLoop)
      .Property("Mute", &AudioPlayer::Mute, &AudioPlayer::SetMute)
      .Method("Play", Overload<Name, bool, bool, float, float, float>(&AudioPlayer::Play))
      .Method("Play", Overload<Clip, bool, bool, float, float, float>(&AudioPlayer::Play))
      .Method("PlayOneShot", Overload<Name, bool, bool, float, float>(&AudioPlayer::PlayOneShot))
      .Method("PlayOneShot", Overload<Clip, bool, bool, float, float>(&AudioPlayer::PlayOneShot))
      .Method("UpdateVolume", &AudioPlayer::UpdateVolume)
      .Method("Stop", &AudioPlayer::Stop)
      .Method("Pause", &AudioPlayer::Pause)
      .Method("UnPause", &AudioPlayer::UnPause)
      .Method("ClearAudioClip", &AudioPlayer::ClearAudioClip)
      .Method("IsPlaying", &AudioPlayer::IsPlaying)
      .Method("GetCurrentAudioClip", &AudioPlayer::GetCurrentAudioClip)
      .Method("GetCurrentAudioClipName", &AudioPlayer::GetCurrentAudioClipName);
  // These three name AudioPlayer as their base and list nothing more, as the only member each
  // declares is its override of UpdateVolume.
  types.Component<SoundPlayer, AudioPlayer>("Core.Audio.SoundPlayer");
  types.Component<MusicPlayer, AudioPlayer>("Core.Audio.MusicPlayer");
  types.Component<CharacterPlayer, AudioPlayer>("Core.Audio.CharacterPlayer");

  // Assigning a global volume goes through the setter, so the players of that group take it up at
  // once. GetSoundPlayer and GetMusicPlayer only look a name up; it is PlaySound and PlayMusic
  // that make a player.
  types.Singleton<AudioPlayerManager>("Core.Audio.AudioPlayerManager")
      .Property("GlobalSoundVolume", &AudioPlayerManager::GlobalSoundVolume, &AudioPlayerManager::SetGlobalSoundVolume)
      .Property("GlobalMusicVolume", &AudioPlayerManager::GlobalMusicVolume, &AudioPlayerManager::SetGlobalMusicVolume)
      .Method("GetSoundPlayer", &AudioPlayerManager::GetSoundPlayer)
      .Method("GetMusicPlayer", &AudioPlayerManager::GetMusicPlayer)
      .Method("PlaySound", &AudioPlayerManager::PlaySound)
      .Method("PlayMusic", &AudioPlayerManager::PlayMusic)
      .Method("StopAll", &AudioPlayerManager::StopAll)
      .Method("PauseAll", &AudioPlayerManager::PauseAll)
      .Method("UnPauseAll", &AudioPlayerManager::UnPauseAll);
}

}  // namespace

void RegisterAudioTypes(engine::Types& types) {
  DescribeManager(types);
  DescribePlayers(types);
}

}  // namespace Core::Audio
