#pragma once

#include <functional>
#include <string>

#include "kit/maths.h"

namespace generate {

/// A run of mono samples. Edits work in place and chain: `Hiss(1).LowPass({800}).Decay(0.2f)`.
/// A `Sweep` is spread over the sound's whole length: `{440}` holds, `{200, 900, 300}` rises and falls.
class Sound {
 public:
  using Sweep = Spline<float>;
  static constexpr int kRate = 22050;

  /// Silence, of no length: something to `Add` to.
  Sound() = default;
  /// Calls `sample(t)` for each sample in order, t running from 0 to 1.
  Sound(float seconds, const std::function<float(float t)>& sample);

  /// Mixes another sound in from `at` seconds, growing to hold it.
  Sound& Add(const Sound& other, float at = 0, float gain = 1);

  Sound& Envelope(const Sweep& gain);
  /// A struck sound's envelope: a short rise, then a fall to a third every `seconds`, and silence at the end.
  Sound& Decay(float seconds, float attack = 0.003f);
  Sound& LowPass(const Sweep& hertz) { return Filter(hertz, 0.7f, Band::Low); }
  Sound& BandPass(const Sweep& hertz, float sharpness = 1.5f) { return Filter(hertz, sharpness, Band::Middle); }
  /// Adds three fading repeats.
  Sound& Echo(float delay, float gain);
  /// Makes the sound exactly this long, wrapping what rings on past the end round to the start: a seamless loop.
  Sound& Loop(float seconds);
  Sound& Normalize(float peak);

  /// A 16-bit PCM file.
  std::string EncodeWav() const;

 private:
  enum class Band { Low, Middle };

  Sound& Filter(const Sweep& hertz, float sharpness, Band band);
  float Progress(size_t index) const { return static_cast<float>(index) / static_cast<float>(samples.size()); }

  std::vector<float> samples;
};

/// An oscillator. `harmonics` are the strengths of 1, 2, 3... times the pitch.
Sound Tone(float seconds, const Sound::Sweep& hertz, const std::vector<float>& harmonics = {1});

/// White noise.
Sound Hiss(float seconds, uint32_t seed = 1);

/// The frequency of a note number: 60 is middle C, and a step is a semitone.
inline float Pitch(int note) { return 440 * std::exp2(Fraction(note - 69, 12)); }

}  // namespace generate
