/*
 * Passes a character's sound settings and clips on to the player it holds. PlayAudio checks its
 * arguments, loads the clip and checks again when the clip arrives, because the controller or its
 * player can go in the meantime.
 */
#include "characters/audio_ctrl.h"

#include "characters/avatar/character_util.h"
#include "engine/core/log.h"

namespace Core::CharacterX {
namespace {

void Fail(const std::string& problem) { engine::LogError("Set AudioClip Error: " + problem); }

}  // namespace

void AudioCtrl::PlayAudio(const MaybeText& audioClipName, bool playOnAwake, bool loop, float volume, float pitch) {
  if (engine::IsAbsentOrEmpty(audioClipName)) return Fail("AudioClip Name is Null or Empty");
  if (!player) return Fail("AudioSource is Null");
  // The name is copied, since the argument is a reference that may not last until the load
  // answers. The player is read from `self` only then, so one that has been set meanwhile is the
  // one that plays.
  CharacterUtil::LoadAudioClip(*audioClipName, [=, self = Ref(this), name = *audioClipName](const auto& clip) {
    if (!clip) return Fail("AudioClip is Null (" + name + ")");
    if (!self || !self->player) return Fail("AudioSource has been destroy");
    self->player->PlayOneShot(clip, playOnAwake, loop, volume, pitch);
  });
}

void AudioCtrl::SetAudioSourceEnable(bool enable) {
  if (player) player->AudioSource().SetEnabled(enable);
}

void AudioCtrl::SetAudioSpatialBlend(float spatialBlend) {
  if (player) player->AudioSource().spatialBlend = spatialBlend;
}

void AudioCtrl::SetAudioMinDistance(float minDistance) {
  if (player) player->AudioSource().minDistance = minDistance;
}

void AudioCtrl::SetAudioMaxDistance(float maxDistance) {
  if (player) player->AudioSource().maxDistance = maxDistance;
}

void AudioCtrl::SetAudioMute(bool mute) {
  if (player) player->SetMute(mute);
}

void AudioCtrl::SetAudioLoop(bool loop) {
  if (player) player->SetLoop(loop);
}

void AudioCtrl::SetAudioVolume(float volume) {
  if (player) player->SetVolume(volume);
}

void AudioCtrl::SetAudioPitch(int pitch) {
  if (player) player->SetPitch(static_cast<float>(pitch));
}

void AudioCtrl::Dispose() {
  // The reference is dropped last, because the steps before it reach the source through it. The
  // player itself is not destroyed. A clip still loading then ends in an error line, unless
  // another player has been set by that time.
  SetAudioSourceEnable(false);
  if (player) player->ClearAudioClip();
  player = nullptr;
}

}  // namespace Core::CharacterX
