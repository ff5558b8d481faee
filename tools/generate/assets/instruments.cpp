/*
 * Shapes tones at a note's pitch into short decaying voices, and lays such voices out on an even
 * grid of steps to make a phrase.
 */
#include "assets/instruments.h"

namespace generate {

Sound Bell(int note) {
  return Tone(1, {Pitch(note)}).Decay(0.3f).Add(Tone(0.3f, {Pitch(note) * 4}).Decay(0.06f), 0, 0.25f);
}

Sound Pluck(int note) {
  return Tone(0.7f, {Pitch(note)}).Decay(0.25f).Add(Tone(0.35f, {Pitch(note)}, {0, 0.5f, 0.3f, 0.15f}).Decay(0.09f));
}

Sound Bass(int note) { return Tone(0.6f, {Pitch(note)}, {1, 0.5f, 0.2f}).Decay(0.25f, 0.008f); }

Sound Horn(int note) { return Tone(0.42f, {Pitch(note)}, {0.7f, 0.45f, 0.33f, 0.2f, 0.1f}).Decay(0.3f, 0.025f); }

Sound Phrase(Instrument instrument, const std::vector<int>& notes, float step) {
  Sound phrase;
  for (size_t i = 0; i < notes.size(); ++i) {
    // A rest adds nothing but still uses up its index: with a step of 0.5, {60, kRest, 64} sounds
    // at 0 and 1 second.
    if (notes[i] != kRest) phrase.Add(instrument(notes[i]), step * static_cast<float>(i));
  }
  return phrase;
}

}  // namespace generate
