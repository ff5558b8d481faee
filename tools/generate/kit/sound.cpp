/*
 * Makes, edits and encodes mono samples. Sources fill a sound by calling a function once for each
 * sample in order, which lets them carry state such as a phase. Edits change the samples in place,
 * and anything that takes a sweep reads it by progress through the current length, so changing the
 * length first stretches the sweep.
 */
#include "kit/sound.h"

#include "kit/noise.h"

namespace generate {
namespace {

size_t SampleCount(float seconds) { return std::lround(seconds * Sound::kRate); }

std::string LittleEndian(size_t value, int bytes) {
  std::string text;
  // The lowest byte comes first: 22050 is 0x5622 and becomes 22 56.
  for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> 8 * i);
  return text;
}

// The size counts the body only, without the tag and the size field.
std::string Chunk(const char* tag, const std::string& body) { return tag + LittleEndian(body.size(), 4) + body; }

}  // namespace

Sound::Sound(float seconds, const std::function<float(float)>& sample) : samples(SampleCount(seconds)) {
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = sample(Progress(i));
}

Sound& Sound::Add(const Sound& other, float at, float gain) {
  const size_t start = SampleCount(at);
  // Never shortens the sound, and the samples added are silent until mixed into.
  samples.resize(std::max(samples.size(), start + other.samples.size()));
  for (size_t i = 0; i < other.samples.size(); ++i) samples[start + i] += other.samples[i] * gain;
  return *this;
}

Sound& Sound::Envelope(const Sweep& gain) {
  for (size_t i = 0; i < samples.size(); ++i) samples[i] *= gain(Progress(i));
  return *this;
}

Sound& Sound::Decay(float seconds, float attack) {
  for (size_t i = 0; i < samples.size(); ++i) {
    const float time = static_cast<float>(i) / kRate;
    // The exponential leaves about 0.37 after `seconds` and never reaches zero, so the last fifth
    // is also faded out to avoid a click.
    samples[i] *= Ramp(0, attack, time) * std::exp(-time / seconds) * Ramp(1, 0.8f, Progress(i));
  }
  return *this;
}

Sound& Sound::Echo(float delay, float gain) {
  // `Add` changes and may grow this sound, so the repeats are taken from a copy. Otherwise each
  // would contain the ones before it.
  const Sound dry = *this;
  for (const float repeat : {1, 2, 3}) Add(dry, delay * repeat, std::pow(gain, repeat));
  return *this;
}

Sound& Sound::Loop(float seconds) {
  const size_t length = SampleCount(seconds);
  // With a length of 100, sample 250 lands on 50. The length must be at least one sample if there
  // is anything to wrap.
  for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  // A sound that was too short is filled up with silence here.
  samples.resize(length);
  return *this;
}

Sound& Sound::Normalize(float peak) {
  float loudest = 0;
  for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
  // A peak of 0.8 over a loudest sample of 0.5 gives a gain of 1.6. Silence is left as it is,
  // since it would divide by zero.
  return loudest > 0 ? Envelope({peak / loudest}) : *this;
}

std::string Sound::EncodeWav() const {
  constexpr int kPcm = 1, kChannels = 1, kSampleBytes = 2;
  const std::string format = LittleEndian(kPcm, 2) + LittleEndian(kChannels, 2) + LittleEndian(kRate, 4) +
                             LittleEndian(kRate * kSampleBytes, 4) + LittleEndian(kSampleBytes, 2) +
                             LittleEndian(8 * kSampleBytes, 2);
  std::string data;
  // Clamping keeps loud samples from wrapping round. A negative value keeps its two's complement
  // in the low bytes: -32767 becomes 01 80.
  for (const float sample : samples) data += LittleEndian(std::lround(std::clamp(sample, -1.f, 1.f) * 32767), 2);
  return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

// A state-variable filter with trapezoidal integrators, which stays stable however fast its cutoff moves.
Sound& Sound::Filter(const Sweep& hertz, float sharpness, Band band) {
  float first = 0, second = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    // The tangent runs off to infinity at half the sample rate, so the cutoff is held between
    // about 22 and 9922 Hz.
    const float g = std::tan(kPi * std::clamp(hertz(Progress(i)) / kRate, 0.001f, 0.45f));
    const float middle = (first + g * (samples[i] - second)) / (1 + g * (g + 1 / sharpness));
    const float low = second + g * middle;
    first = 2 * middle - first;
    second = 2 * low - second;
    // Dividing by the sharpness keeps the gain at the band's centre at 1 however narrow it is.
    samples[i] = band == Band::Low ? low : middle / sharpness;
  }
  return *this;
}

Sound Tone(float seconds, const Sound::Sweep& hertz, const std::vector<float>& harmonics) {
  float phase = 0;
  return {seconds, [&](float t) {
            // Adding up the phase lets the pitch sweep without jumps. Dropping whole turns keeps
            // it precise and does no harm, as the harmonics are whole multiples.
            phase = glm::fract(phase + hertz(t) / Sound::kRate);
            float sum = 0, multiple = 0;
            for (const float strength : harmonics) sum += strength * Sin(phase * ++multiple);
            return sum;
          }};
}

Sound Hiss(float seconds, uint32_t seed) {
  Random random(seed);
  return {seconds, [&](float) { return random(-1, 1); }};
}

}  // namespace generate
