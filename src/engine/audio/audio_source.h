#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_device.h"
#include "engine/world/component.h"

namespace engine {

/// Plays one clip, and any number of one-shots beside it. What is playing goes by the unscaled frame clock, so it is
/// the same with any sound device or none. A source that is disabled or inactive stops, and starts nothing.
class AudioSource : public Component {
 public:
  /// Heard within 0 to 1.
  float volume = 1;
  /// Heard within 0 to 16; at 0 the sound stands still.
  float pitch = 1;
  /// One-shots never loop.
  bool loop = false;
  bool mute = false;
  /// Whether the clip starts whenever the source is enabled.
  bool playOnLoad = true;
  /// From 0, flat, to 1, fully positional.
  float spatialBlend = 0;
  /// A positional sound falls off inversely with its distance between these two.
  float minDistance = 1;
  float maxDistance = 500;

  /// Empty once the clip has been destroyed.
  std::shared_ptr<AudioClip> clip() const { return IsAlive(clip_) ? clip_ : nullptr; }
  /// Another clip, or none, stops the one that was playing.
  void SetClip(std::shared_ptr<AudioClip> clip);

  /// Starts the clip from its beginning.
  void Play() { PlayDelayed(0); }
  void PlayDelayed(float seconds);
  /// The delay counts samples at 44,100 a second.
  void PlayAfterSamples(std::int64_t samples);
  /// Leaves the source's clip alone and follows its other settings. Without a clip it does nothing.
  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);

  // These reach the one-shots too, but not what is started afterwards.
  void Stop();
  void Pause() { SetPaused(true); }
  void UnPause() { SetPaused(false); }

  /// Whether the clip or a one-shot is sounding or waiting out its delay.
  bool isPlaying() const;
  /// How far the clip has got, in seconds.
  float time() const;

 private:
  friend class Mixer;

  struct Voice {
    std::shared_ptr<AudioClip> clip;
    bool oneShot = false;
    float gain = 1;
    double delay = 0;
    double time = 0;
    bool paused = false;
    int channel = SoundDevice::kNoChannel;
  };

  void OnEnable() override;
  void OnDisable() override { Stop(); }

  void Begin(Voice voice);
  void StopClip();
  void SetPaused(bool paused);
  void Advance(float seconds, const Transform* ears);
  /// False when the voice has ended.
  static bool AdvanceVoice(Voice& voice, float seconds, Voicing voicing);
  static void ReleaseChannel(const Voice& voice, bool cut);
  Voicing HeardBy(const Transform* ears) const;

  std::shared_ptr<AudioClip> clip_;
  std::vector<Voice> voices_;
  StableList<AudioSource>::Membership playing_;
};

}  // namespace engine
