#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/resource.h"
#include "engine/media/sound.h"

namespace engine {

/// A .wav, .mp3, .ogg or .amr file, decoded. Destroying it ends whatever is playing it. Its samples are let go once
/// the sound device holds a copy of them.
class AudioClip : public Resource {
 public:
  AudioClip(std::string name, Sound sound);
  /// From the bytes of a file. Throws a ContentError.
  static std::shared_ptr<AudioClip> Decode(std::string name, std::string_view bytes);

  /// In seconds.
  float length() const { return static_cast<float>(seconds_); }
  double seconds() const { return seconds_; }
  /// Without samples once they are released.
  const Sound& sound() const { return sound_; }
  /// For the sound device, once it has copied the samples; the length stays.
  void ReleaseSamples() {
    // Assigning an empty list would keep the capacity.
    sound_.samples.clear();
    sound_.samples.shrink_to_fit();
  }

 private:
  void OnDestroy() override {
    sound_ = {};
    seconds_ = 0;
  }

  Sound sound_;
  double seconds_ = 0;
};

}  // namespace engine
