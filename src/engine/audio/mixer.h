#pragma once

#include <optional>
#include <span>

#include "engine/audio/sound_device.h"
#include "engine/core/stable_list.h"

namespace engine {

class AudioListener;
class AudioSource;

/// Brings the playing sources to the sound device once a frame: `State<Mixer>()`.
class Mixer {
 public:
  Mixer();

  /// Scales every sound.
  float volume = 1;

  /// Headless, the interleaved stereo samples of the last frame; none while nothing plays.
  std::span<const float> mixed() const { return device_ ? device_->mixed() : std::span<const float>(); }

 private:
  friend class AudioListener;
  friend class AudioSource;

  /// Opened with the mixer when there is a window, and headless by the first sound.
  SoundDevice& device();
  void Update();

  std::optional<SoundDevice> device_;
  StableList<AudioSource> playing_;
  StableList<AudioListener> listeners_;
};

}  // namespace engine
