#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

/// Mono or interleaved stereo samples.
struct Sound {
  int sampleRate = 44100;
  int channels = 1;
  std::vector<std::int16_t> samples;

  double seconds() const { return static_cast<double>(samples.size()) / channels / sampleRate; }
};

/// The sound of a WAV, MP3, Ogg, AMR or video file; without samples when it has none. Throws a ContentError.
Sound DecodeSound(std::string_view bytes);

}  // namespace engine
