/*
 * Turns short scores into looping tunes, and filtered noise and chirps into an ambience loop. A
 * tune is a list of chords, one a bar, with a melody of note numbers on a shared grid of steps.
 * Playing it lays the echoed melody over the whole length, adds accompaniment and drums bar by
 * bar, then makes the mix a loop and sets its level.
 */
#include <array>

#include "assets/assets.h"
#include "assets/instruments.h"
#include "kit/noise.h"

namespace generate {
namespace {

constexpr int kStepsPerBar = 8;
constexpr int o = kRest;  // Keeps the scores below readable.

using Chord = std::array<int, 3>;

// The melody needs kStepsPerBar entries for each chord, rests included, to stay in line: 8 chords
// go with 64 entries.
struct Tune {
  float step;  // Seconds an eighth note.
  std::vector<Chord> bars;
  Instrument lead;
  std::vector<int> melody;
  int bassEvery;  // In steps.
  float drums;    // Their gain.
};

Sound Accompaniment(const Tune& tune, const Chord& chord) {
  const auto [root, third, fifth] = chord;
  Sound bar;
  // For kC, {48, 52, 55}, this plays 48, 55, 60, 55, 64, 55, 60, 52, one note a step.
  bar.Add(Phrase(Pluck, {root, fifth, root + 12, fifth, third + 12, fifth, root + 12, third}, tune.step), 0, 0.3f);
  // `bassEvery` must divide 8 for the notes to fill the bar: 4 gives two notes. Parentheses
  // matter, since braces would make a list of two values.
  const std::vector<int> roots(kStepsPerBar / tune.bassEvery, root - 12);
  return bar.Add(Phrase(Bass, roots, tune.step * tune.bassEvery), 0, 0.45f);
}

Sound DrumBar(float step) {
  const Sound kick = Tone(0.18f, {140, 60, 45}).Decay(0.07f);
  const Sound snare = Hiss(0.16f).BandPass({1900}, 0.8f).Decay(0.05f);
  const Sound hat = Hiss(0.05f).BandPass({7500}).Decay(0.015f);
  Sound bar;
  for (int i = 0; i < kStepsPerBar; ++i) {
    bar.Add(hat, step * i, 0.4f);
    // The kick falls on steps 0 and 4, the snare on 2 and 6.
    if (i % 2 == 0) bar.Add(i % 4 == 0 ? kick : snare, step * i);
  }
  return bar;
}

Sound Play(const Tune& tune) {
  Sound music;
  music.Add(Phrase(tune.lead, tune.melody, tune.step).Echo(tune.step * 1.5f, 0.25f), 0, 0.55f);
  const Sound drums = DrumBar(tune.step);
  float time = 0;
  for (const Chord& chord : tune.bars) {
    music.Add(Accompaniment(tune, chord), time).Add(drums, time, tune.drums);
    // After the last bar this is the loop's length, 8 * 8 * 0.28 = 17.92 seconds for the menu.
    time += tune.step * kStepsPerBar;
  }
  return music.Loop(time).Normalize(0.6f);
}

Sound LakeAmbience() {
  constexpr float kSeconds = 10;
  Random random(5);
  Sound lake;
  for (int wave = 0; wave < 8; ++wave) {
    // Waves last 3.5 seconds and start 1.25 apart, so they overlap; the last runs on to 12.25,
    // past the loop's 10 seconds.
    lake.Add(Hiss(3.5f, wave).LowPass({300, random(600, 1100), 350}).Envelope({0, random(0.5f, 1), 0.4f, 0}),
             wave * kSeconds / 8);
  }
  for (const float start : {1.2f, 4.6f, 7.3f}) {
    const float hertz = random(2300, 3400);
    const Sound chirp = Tone(0.09f, {hertz, hertz * 1.3f, hertz * 0.9f}).Envelope({0, 1, 0});
    lake.Add(Sound(chirp).Echo(random(0.12f, 0.18f), 0.75f), start, 0.07f);
  }
  return lake.Loop(kSeconds).Normalize(0.35f);
}

}  // namespace

void WriteMusic(const Output& out) {
  constexpr Chord kC{48, 52, 55}, kD{50, 54, 57}, kDm{50, 53, 57}, kE{52, 56, 59}, kEm{52, 55, 59}, kF{53, 57, 60},
      kG{55, 59, 62}, kAm{57, 60, 64};
  // clang-format off
  const Tune menu{0.28f, {kC, kAm, kF, kG, kC, kEm, kDm, kG}, Bell,
                  {76, o, 79, o, 76, 74, 72, o,    72, o, 76, o, 69, o, o, o,
                   69, 72, 77, o, 76, o, 72, o,    74, o, o, 71, 67, o, o, o,
                   76, o, 79, o, 84, o, 79, o,     83, o, 79, 76, 79, o, o, o,
                   77, o, 74, o, 81, o, 77, 76,    74, o, 71, o, 74, o, o, o}, 4, 0.15f};
  const Tune lake{0.45f, {kG, kEm, kC, kD}, Bell,
                  {o, o, 74, o, 79, o, o, 81,      83, o, o, o, 79, o, 76, o,
                   o, o, 76, o, 79, o, 76, 74,     74, o, o, o, 69, o, o, o}, 8, 0};
  const Tune fight{0.19f, {kAm, kAm, kF, kG, kAm, kAm, kDm, kE}, Horn,
                   {69, o, o, 72, o, o, 76, o,     74, 72, 71, 72, 69, o, o, o,
                    69, o, o, 72, o, o, 77, o,     76, o, 74, o, 71, o, 74, o,
                    76, o, o, 81, o, o, 76, o,     79, 77, 76, 74, 76, o, o, o,
                    74, o, 77, o, 81, o, 77, o,    76, o, 80, o, 76, 74, 71, o}, 1, 0.8f};
  // clang-format on
  out.Write("Audio/music_menu.wav", Play(menu));
  out.Write("Audio/music_lake.wav", Play(lake));
  out.Write("Audio/music_fight.wav", Play(fight));
  out.Write("Audio/ambience_lake.wav", LakeAmbience());
}

}  // namespace generate
