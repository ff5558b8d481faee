#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/resource.h"
#include "engine/media/sound.h"

namespace engine {

/// A .wav, .mp3, .ogg or .amr file, decoded. Destroying it ends whatever is playing it.
class AudioClip : public Resource {
 public:
  AudioClip(std::string name, Sound sound);
  /// From the bytes of a file. Throws a ContentError.
  static std::shared_ptr<AudioClip> Decode(std::string name, std::string_view bytes);

  /// In seconds.
  float length() const { return static_cast<float>(sound_.seconds()); }
  const Sound& sound() const { return sound_; }

 private:
  void OnDestroy() override { sound_ = {}; }

  Sound sound_;
};

}  // namespace engine
