/*
 * Synthesises short sound effects from a few building blocks, mostly filtered noise, gliding tones
 * and the shared voices, and writes them out by name. Blocks are mixed by start time and gain, and
 * the peak is set on the finished mix, so gains inside an effect matter relative to one another,
 * not as final loudness.
 */
#include <fmt/core.h>

#include "assets/assets.h"
#include "assets/instruments.h"
#include "kit/noise.h"

namespace generate {
namespace {

/// One bubble: its pitch rises as it nears the surface.
Sound Drip(float hertz, float seconds = 0.1f) {
  return Tone(seconds, {hertz, hertz * 1.3f, hertz * 2.1f}).Decay(seconds / 3);
}

Sound Drips(int count, float seconds) {
  // Seeding with the count gives the same drips for the same count on every run.
  Random random(count);
  Sound drips;
  for (int i = 0; i < count; ++i) {
    const float t = Fraction(i, count);
    const Sound drip = Drip(random(450, 1300), 0.07f);
    // Later drips are quieter: for a count of 4 the gains are 1, 0.8, 0.6 and 0.4.
    drips.Add(drip, (t + random(0, 0.1f)) * seconds, 1 - 0.8f * t);
  }
  return drips;
}

Sound Splash(float seconds) {
  return Hiss(seconds)
      .LowPass({5500, 2800, 1200})
      .Decay(seconds / 4, 0.012f)
      .Add(Drip(130, 0.2f), 0, 0.6f)
      .Add(Drips(10, seconds * 0.7f), 0.1f, 0.2f);
}

Sound Whoosh(float seconds, float hertz) {
  // The band sweeps up and partway back: for 2200 it goes from 440 to 2200 and down to 733.
  return Hiss(seconds).BandPass({hertz / 5, hertz, hertz / 3}, 2.5f).Envelope({0, 0.35f, 1, 0.3f, 0});
}

Sound Tick(float hertz) { return Hiss(0.02f).BandPass({hertz}, 4).Decay(0.005f, 0.0004f); }

/// One second of a reel's ratchet over the whirr of its gears, as a loop.
Sound Ratchet(int ticks, float hertz) {
  Sound reel;
  // A whole number of hertz completes its cycles in the one-second loop, so the whirr joins up at
  // the seam; 18 ticks give 108.
  reel.Add(Tone(1, {ticks * 6.f}, {1, 0.6f, 0.5f, 0.3f}), 0, 0.012f);
  // Neighbouring ticks differ in pitch, and an even count keeps them alternating across the seam.
  for (int i = 0; i < ticks; ++i) reel.Add(Tick(hertz * (i % 2 ? 1 : 0.85f)), Fraction(i, ticks));
  return reel.Loop(1);
}

Sound LineTension() {
  const Sound creak = Tone(0.7f, {410, 450, 430, 470}, {1, 0.7f, 0.6f, 0.4f, 0.3f}).Envelope({0, 1, 0.7f, 1, 0});
  // The copy is needed because Add changes its object and `creak` is const.
  return Sound(creak).Add(creak, 0.5f, 0.8f).Add(Ratchet(34, 1500), 0, 5).Loop(1);
}

Sound LineBreak() {
  return Hiss(0.08f)
      .Decay(0.015f, 0.0005f)
      .Add(Tone(0.5f, {1300, 420, 240, 180}, {1, 0.5f, 0.3f}).Decay(0.11f), 0.005f, 0.5f);
}

}  // namespace

void WriteSoundEffects(const Output& out) {
  const auto write = [&](std::string_view name, Sound sound, float peak = 0.8f) {
    out.Write(fmt::format("Audio/{}.wav", name), sound.Normalize(peak));
  };
  write("click", Tone(0.06f, {1300, 900}).Decay(0.014f, 0.001f), 0.5f);
  write("cast_whoosh", Whoosh(0.55f, 2200));
  write("cast_normal", Phrase(Pluck, {72}, 0), 0.6f);
  write("cast_good", Phrase(Bell, {76, 81}, 0.09f), 0.6f);
  write("cast_perfect", Phrase(Bell, {76, 81, 85, 88}, 0.07f).Echo(0.14f, 0.3f), 0.7f);
  write("splash", Splash(0.8f));
  write("plop", Drip(260, 0.16f).Add(Splash(0.25f), 0, 0.15f));
  write("bite", Drip(380).Add(Drip(300, 0.14f), 0.13f));
  write("strike",
        Whoosh(0.2f, 3600).Add(Tone(0.25f, {190, 70}).Decay(0.07f), 0.11f, 0.5f).Add(Splash(0.4f), 0.13f, 0.3f));
  write("reel_in", Ratchet(18, 2600), 0.5f);
  write("reel_out", Ratchet(46, 3800), 0.5f);
  write("line_tension", LineTension(), 0.4f);
  write("line_break", LineBreak());
  write("fish_jump", Splash(0.45f).Add(Whoosh(0.4f, 1200), 0.1f).Add(Drips(7, 0.5f), 0.3f, 0.25f));
  // Seven steps of 0.13, the rest included, end at 0.91, where the bells come in.
  write("success",
        Phrase(Horn, {67, 72, 76, 79, kRest, 76, 79}, 0.13f).Add(Phrase(Bell, {72, 76, 79, 84}, 0.03f), 0.91f, 0.7f));
  // Three steps of 0.26 put the falling last tone at 0.78.
  write("failure",
        Phrase(Horn, {64, 63, 62}, 0.26f)
            .Add(Tone(0.8f, {Pitch(61), Pitch(61), Pitch(58)}, {0.7f, 0.45f, 0.3f}).Decay(0.4f, 0.025f), 0.78f),
        0.6f);
  write("skill", Whoosh(0.5f, 5000).Add(Phrase(Bell, {79, 83, 86, 91, 95}, 0.05f), 0.1f, 0.2f), 0.7f);
  write("bubble", Drips(4, 0.35f), 0.5f);
  write("footstep", Hiss(0.14f).LowPass({1500, 400}).Decay(0.035f).Add(Tone(0.1f, {110, 70}).Decay(0.03f), 0, 0.3f),
        0.45f);
}

}  // namespace generate
