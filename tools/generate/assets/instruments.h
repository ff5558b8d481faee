#pragma once

#include "kit/sound.h"

/// Voices shared by the music and the sound effects. Notes are numbered as for `Pitch`.
namespace generate {

using Instrument = Sound (*)(int note);

Sound Bell(int note);
Sound Pluck(int note);
Sound Bass(int note);
Sound Horn(int note);

inline constexpr int kRest = 0;

/// Plays the notes one after another, `step` seconds apart.
Sound Phrase(Instrument instrument, const std::vector<int>& notes, float step);

}  // namespace generate
