/*
 * Describes three fish as plain data: outlines, fins, colours and a function that paints the body.
 * Patterns take a point whose x grows from head to tail and whose y grows from belly to back, and
 * return one colour by laying markings over a base. Each species stores its pattern function, so
 * shape and markings travel together in the list handed out at the end.
 */
#include "assets/species.h"

#include "kit/noise.h"

namespace generate {
namespace {

Color PerchPattern(Vec2 p) {
  // Static, so the spline is built once, not for each painted point; it runs from pale belly to
  // dark back.
  static const Spline<Color> kFlank{Rgb(0xf7f3df), Rgb(0xeee3ab), Rgb(0xbdbd52), Rgb(0x6f8f35), Rgb(0x33502a)};
  const float bars = Sin(p.x * 7.5f + 0.3f * Noise(p * Vec2(9, 6)));
  // The threshold a bar must pass falls from 0.95 low on the flank to -0.1 near the back, so bars
  // narrow downward: a wave value of 0.5 gives a full bar at y = 0.85 and none at 0.3.
  const float reach = mix(0.95f, -0.1f, Ramp(0.3f, 0.85f, p.y));
  const float bar = Ramp(reach, reach + 0.4f, bars) * Ramp(0.25f, 0.3f, p.x) * Ramp(0.25f, 0.45f, p.y);
  return mix(kFlank(p.y), Rgb(0x1f3320), 0.8f * bar);
}

Color KoiPattern(Vec2 p) {
  // The last term favours the back, adding 0.29 at y = 1 and taking away 0.21 at y = 0.
  const float red = 0.7f * Clouds(p * Vec2(7, 3) + 3.f, 2) + 0.16f * Sin(2.7f * p.x - 0.15f) + 0.5f * (p.y - 0.42f);
  const float black = Clouds(p * Vec2(11, 5) + 40.f, 2) * Ramp(0.3f, 0.5f, p.y) * Ramp(0.2f, 0.3f, p.x);
  // The narrow ramp gives the patches a crisp edge, and the second one keeps the nose white.
  const Color color = mix(Rgb(0xfbf6ec), Rgb(0xf0501c), Ramp(0.49f, 0.52f, red) * Ramp(0.04f, 0.07f, p.x));
  // Black goes on last so that it covers the red.
  return mix(color, Rgb(0x23222a), Ramp(0.7f, 0.73f, black));
}

Color BannerPattern(Vec2 p) {
  const float x = p.x + 0.07f * Sin(p.y / 2);
  const auto band = [&](float centre, float half) { return Ramp(half + 0.008f, half - 0.008f, std::abs(x - centre)); };
  Color color = mix(Rgb(0xfdfbf0), Rgb(0xffcf1f), Ramp(0.4f, 0.58f, x));
  color = mix(color, Rgb(0xff9a1c), Ramp(0.16f, 0.1f, x));
  color = mix(color, Rgb(0x4fd4ff), band(0.32f, 0.085f) + band(0.78f, 0.08f));
  // Painted over the blue bands at the same centres but 0.02 narrower on either side, which leaves
  // a blue rim.
  return mix(color, Rgb(0x15205a), band(0.32f, 0.065f) + band(0.78f, 0.06f));
}

// As in the other two species, back, belly and width have eight values apiece, and fins with
// negative heights hang below the body.
Species Perch() {
  return {.id = 101,
          .bodyLength = 0.82f,
          .back = {0.022f, 0.085f, 0.135f, 0.14f, 0.12f, 0.085f, 0.045f, 0.036f},
          .belly = {-0.03f, -0.07f, -0.1f, -0.115f, -0.108f, -0.078f, -0.04f, -0.034f},
          .halfWidth = {0.028f, 0.052f, 0.064f, 0.063f, 0.052f, 0.036f, 0.018f, 0.005f},
          .fins = {{0.27f, 0.6f, {0.07f, 0.115f, 0.1f, 0.065f, 0.015f}, 0.45f},
                   {0.62f, 0.82f, {0.075f, 0.075f, 0.055f, 0.025f}, 0.6f},
                   {0.68f, 0.82f, {-0.09f, -0.07f, -0.025f}, 0.7f}},
          .tailHalfHeight = 0.125f,
          .tailFork = 0.35f,
          .pairedFinLength = 0.13f,
          .eye = {0.1f, 0.63f},
          .eyeRadius = 0.021f,
          .pattern = PerchPattern,
          .ridgeFinColor = {Rgb(0x5d7238), Rgb(0x8d9358), Rgb(0xb9703a)},
          .finColor = {Rgb(0xc7a648), Rgb(0xe8702c), Rgb(0xdc3c22)},
          .iris = Rgb(0xf0b429)};
}

Species Koi() {
  // Designated initialisers must follow the order of the members. The other two species leave out
  // `barbels` and get its default.
  return {.id = 102,
          .bodyLength = 0.76f,
          .back = {0.024f, 0.072f, 0.102f, 0.108f, 0.096f, 0.072f, 0.045f, 0.032f},
          .belly = {-0.034f, -0.062f, -0.082f, -0.092f, -0.085f, -0.062f, -0.038f, -0.03f},
          .halfWidth = {0.036f, 0.064f, 0.08f, 0.08f, 0.067f, 0.046f, 0.023f, 0.005f},
          .fins = {{0.36f, 0.78f, {0.075f, 0.07f, 0.05f, 0.045f, 0.025f}, 0.9f},
                   {0.72f, 0.84f, {-0.09f, -0.065f, -0.02f}, 1}},
          .tailHalfHeight = 0.15f,
          .tailFork = 0.5f,
          .pairedFinLength = 0.19f,
          .eye = {0.11f, 0.6f},
          .eyeRadius = 0.016f,
          .barbels = true,
          .pattern = KoiPattern,
          .ridgeFinColor = {Rgb(0xf0601f), Rgb(0xf9cfae), Rgb(0xfffaf2)},
          .finColor = {Rgb(0xf58a48), Rgb(0xfbe6d2), Rgb(0xfffaf2)},
          .iris = Rgb(0xd9c9a0)};
}

Species Bannerfish() {
  return {.id = 103,
          .bodyLength = 0.8f,
          .back = {0.012f, 0.06f, 0.2f, 0.275f, 0.28f, 0.225f, 0.11f, 0.04f},
          .belly = {-0.028f, -0.065f, -0.17f, -0.24f, -0.25f, -0.205f, -0.1f, -0.04f},
          .halfWidth = {0.016f, 0.032f, 0.055f, 0.062f, 0.054f, 0.04f, 0.02f, 0.005f},
          .fins = {{0.34f, 0.93f, {0.06f, 0.27f, 0.16f, 0.11f, 0.1f, 0.03f}, 0.9f},
                   {0.52f, 0.93f, {-0.03f, -0.17f, -0.12f, -0.03f}, 0.9f}},
          .tailHalfHeight = 0.14f,
          .tailFork = -0.15f,
          .pairedFinLength = 0.15f,
          .eye = {0.2f, 0.6f},
          .eyeRadius = 0.027f,
          .pattern = BannerPattern,
          .ridgeFinColor = {Rgb(0xffc61a), Rgb(0xffd83a), Rgb(0xffe675), Rgb(0x2f8fe8)},
          .finColor = {Rgb(0xffc61a), Rgb(0xffd83a), Rgb(0xff9a1c), Rgb(0x1d3f9e)},
          .iris = Rgb(0x7fdcff)};
}

}  // namespace

std::vector<Species> AllSpecies() { return {Perch(), Koi(), Bannerfish()}; }

}  // namespace generate
