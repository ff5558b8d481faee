/*
 * Keeps a list of voices for each source: at most one for its clip, the others for one-shots.
 * Starting a sound only adds a voice and joins the mixer's list of playing sources; the mixer then
 * calls Advance, which takes, adjusts and releases device channels. A voice ends by its own clock,
 * not by the device's state, so one that gets no channel still runs its course.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/mixer.h"
#include "engine/core/context.h"
#include "engine/world/transform.h"

namespace engine {
namespace {

constexpr float kHighestPitch = 16;

/// Within 0 to `high`, NaN too.
float Limited(float value, float high = 1) { return value > 0 ? std::min(value, high) : 0; }

float Falloff(float distance, float minDistance, float maxDistance) {
  distance = std::min(distance, maxDistance);
  return distance > minDistance ? Limited(minDistance / distance) : 1;
}

}  // namespace

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
  if (clip != clip_) StopClip();
  clip_ = std::move(clip);
}

void AudioSource::PlayDelayed(float seconds) {
  StopClip();
  // A negative or NaN delay counts as 0.
  Begin({.clip = clip_, .delay = Limited(seconds, kInfinity)});
}

void AudioSource::PlayAfterSamples(std::int64_t samples) {
  PlayDelayed(static_cast<float>(samples) / SoundDevice::kSampleRate);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
  Begin({.clip = std::move(clip), .oneShot = true, .gain = volumeScale});
}

void AudioSource::Stop() {
  for (const Voice& voice : voices_) ReleaseChannel(voice, true);
  voices_.clear();
  playing_.Leave();
}

bool AudioSource::isPlaying() const {
  return std::ranges::any_of(voices_, [](const Voice& voice) { return !voice.paused && voice.clip->alive(); });
}

float AudioSource::time() const {
  const auto voice = std::ranges::find(voices_, false, &Voice::oneShot);
  return voice == voices_.end() ? 0 : static_cast<float>(voice->time);
}

void AudioSource::OnEnable() {
  if (playOnLoad) Play();
}

void AudioSource::Begin(Voice voice) {
  if (!isActiveAndEnabled() || !IsAlive(voice.clip)) return;
  voices_.push_back(std::move(voice));
  playing_.Join(State<Mixer>().playing_, *this);
}

void AudioSource::StopClip() {
  const auto voice = std::ranges::find(voices_, false, &Voice::oneShot);
  if (voice == voices_.end()) return;
  ReleaseChannel(*voice, true);
  voices_.erase(voice);
}

void AudioSource::SetPaused(bool paused) {
  for (Voice& voice : voices_) voice.paused = paused;
}

void AudioSource::Advance(float seconds, const Transform* ears) {
  const Voicing voicing = HeardBy(ears);
  for (auto voice = voices_.begin(); voice != voices_.end();) {
    if (AdvanceVoice(*voice, seconds, voicing)) {
      ++voice;
    } else {
      // A voice that ran out is not cut: the device may still be sounding its last samples, and
      // reuses the channel only after that.
      ReleaseChannel(*voice, false);
      voice = voices_.erase(voice);
    }
  }
  if (voices_.empty()) playing_.Leave();
}

bool AudioSource::AdvanceVoice(Voice& voice, float seconds, Voicing voicing) {
  const double length = voice.clip->seconds();
  // A destroyed clip has length 0. Its voice ends here, before the fmod below could divide by
  // zero.
  if (length == 0) return false;
  // Starts in the frame nearest to the end of the delay. With frames of 0.02 s, a delay of 0.045
  // drops to 0.025, then 0.005, and the third frame starts the sound.
  if (voice.delay > seconds / 2) {
    if (!voice.paused) voice.delay -= seconds;
    return true;
  }

  // Limited after multiplying, so a one-shot's scale above 1 can lift a quiet source: 0.25 times 2
  // gives 0.5.
  voicing.gain = Limited(voicing.gain * voice.gain);
  voicing.loop = voicing.loop && !voice.oneShot;
  voicing.paused = voice.paused || voicing.pitch == 0;
  SoundDevice& device = State<Mixer>().device();
  // When no channel was free, this tries again every frame and joins the clip at the time it has
  // reached by then.
  if (voice.channel == SoundDevice::kNoChannel) {
    voice.channel = device.Start(*voice.clip, voice.time, voicing);
  } else {
    device.Adjust(voice.channel, voicing);
  }

  if (!voicing.paused) voice.time += seconds * voicing.pitch;
  if (voicing.loop) voice.time = std::fmod(voice.time, length);
  return voice.time < length;
}

void AudioSource::ReleaseChannel(const Voice& voice, bool cut) {
  if (voice.channel != SoundDevice::kNoChannel) State<Mixer>().device().Release(voice.channel, cut);
}

Voicing AudioSource::HeardBy(const Transform* ears) const {
  Voicing voicing{mute ? 0 : Limited(volume) * Limited(State<Mixer>().volume), Limited(pitch, kHighestPitch), loop};
  const float blend = Limited(spatialBlend);
  if (blend == 0) return voicing;

  // Without a listener, the position is taken as seen from the world's origin, along the world's
  // axes.
  Vector3 offset = transform().position();
  if (ears) offset = ears->InverseTransformDirection(offset - ears->position());
  if (!IsFinite(offset)) return voicing;
  // Halfway between flat and positional, a falloff of 0.25 gives a factor of 0.625.
  voicing.gain *= Lerp(1.f, Falloff(offset.magnitude(), minDistance, maxDistance), blend);
  voicing.direction = Lerp(Vector3::Forward(), offset.normalized(), blend);
  return voicing;
}

}  // namespace engine
