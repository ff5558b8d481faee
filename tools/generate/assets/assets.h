#pragma once

#include "kit/output.h"

/// Each function writes one family of the sample's files. README.md lists what a template may rely on.
namespace generate {

void WriteTackle(const Output& out);          ///< The rod, the float, the box and the net.
void WriteFish(const Output& out);            ///< Three species with their skins, and their feed.
void WriteAngler(const Output& out);          ///< The person, a vest and a hat.
void WriteLake(const Output& out);            ///< The scene and its water's normal map.
void WriteAquarium(const Output& out);        ///< Tank decor and the catch basket.
void WriteBackdrops(const Output& out);       ///< The title picture and the tank's backgrounds.
void WriteEffectPictures(const Output& out);  ///< Particles, markers and material overlays.
void WriteUiSprites(const Output& out);
void WriteMusic(const Output& out);
void WriteSoundEffects(const Output& out);

}  // namespace generate
