/*
 * Decodes a file's bytes into a clip and refuses a file without samples.
 */
#include "engine/audio/audio_clip.h"

#include "engine/core/errors.h"

namespace engine {

// sound_ is declared before seconds_, so it is already filled when its length is read.
AudioClip::AudioClip(std::string clipName, Sound sound) : sound_(std::move(sound)), seconds_(sound_.seconds()) {
  name = std::move(clipName);
}

std::shared_ptr<AudioClip> AudioClip::Decode(std::string name, std::string_view bytes) {
  Sound sound = DecodeSound(bytes);
  if (sound.samples.empty()) throw ContentError("it holds no sound");
  return std::make_shared<AudioClip>(std::move(name), std::move(sound));
}

}  // namespace engine
