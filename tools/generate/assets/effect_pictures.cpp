/*
 * Draws small pictures for particles, markers and material overlays, and writes them as PNG files.
 * Many are white shapes whose form lies in the opacity, made by Glow from a function around the
 * centre or by filling shapes on a Canvas. The noise, stamp and flow pictures are opaque greys
 * from Grey, whose functions take points from 0 to 1 instead. The range numbers are a larger sheet
 * pasted together from cells.
 */
#include <fmt/core.h>

#include "assets/assets.h"
#include "kit/noise.h"

namespace generate {
namespace {

Picture Canvas() { return {128, 128}; }

/// White, with the opacity that a function gives for each point from (-1, -1) to (1, 1).
Picture Glow(const std::function<float(Vec2)>& opacity) {
  return Canvas().Shade([&](Vec2 uv) { return Fade(kWhite, opacity(uv * 2.f - 1.f)); });
}

/// An opaque grey picture.
Picture Grey(const std::function<float(Vec2)>& level) {
  return Canvas().Shade([&](Vec2 uv) { return Brighten(kWhite, level(uv)); });
}

Picture Bubble() {
  // Two ramps multiplied: opacity climbs from 0.1 in the middle toward 0.9 at the rim, and the
  // second cuts it to nothing between 0.88 and 0.93.
  return Glow([](Vec2 p) {
           return (0.1f + 0.8f * Ramp(0.55f, 0.92f, glm::length(p))) * Ramp(0.93f, 0.88f, glm::length(p));
         })
      .Fill(Ellipse({0.2f, 0.14f}, {-0.32f, 0.42f}), kWhite, 0.05f);
}

Picture Marker() {
  Picture marker = Canvas().Fill(Circle(0.85f), Fade(kWhite, 0.2f)).Fill(Circle(0.85f).Outline(0.1f) + Circle(0.12f));
  // Four ticks, a quarter turn apart, run inward from the ring at 0.85 to 0.55.
  for (const float turns : {0.f, 0.25f, 0.5f, 0.75f})
    marker.Fill(Stroke({Polar(turns, 0.55f), Polar(turns, 0.85f)}, 0.08f));
  return marker;
}

/// The distances 5, 10 ... 80 in four rows, read from the top left.
Picture RangeNumbers() {
  constexpr int kCell = 96;
  Picture sheet(4 * kCell, 4 * kCell);
  for (int i = 0; i < 16; ++i) {
    const Shape number = Digits(std::to_string(5 * (i + 1))).Scale(0.66f);
    // The number is filled twice, first grown and dark, then plain on top, which leaves a dark
    // outline.
    const Picture cell = Picture(kCell, kCell).Fill(number.Grow(0.07f), Rgb(0x10283c, 0.75f), 0.02f).Fill(number);
    // Rows count from the bottom, hence 3 - i / 4. The 5 (i = 0) lands at (0, 288), the top left,
    // and the 80 (i = 15) at (288, 0), the bottom right.
    sheet.Paste(cell, i % 4 * kCell, (3 - i / 4) * kCell);
  }
  return sheet;
}

}  // namespace

void WriteEffectPictures(const Output& out) {
  const auto write = [&](std::string_view name, const Picture& picture) {
    out.Write(fmt::format("Avatar_Texture/fx/{}.png", name), picture);
  };
  write("dot", Glow([](Vec2 p) { return Ramp(1, 0, glm::length(p)); }));
  write("ring",
        Glow([](Vec2 p) { return Bump(0.84f, 0.13f, glm::length(p)) + 0.35f * Bump(0.58f, 0.1f, glm::length(p)); }));
  // The triangle's lower corners lie on the circle's rim and its sides touch the circle there, so
  // the outline has no kink.
  write("droplet", Canvas().Fill(Circle(0.5f, {0, -0.35f}) + Polygon({{-0.455f, -0.14f}, {0, 0.86f}, {0.455f, -0.14f}}),
                                 kWhite, 0.04f));
  write("bubble", Bubble());
  write("spark",
        Glow([](Vec2 p) { return 0.7f * Ramp(0.65f, 0, glm::length(p)); }).Fill(Star(4, 0.95f, 0.16f), kWhite, 0.02f));
  // Fades in slowly from the left and out quickly at the right, like a head with a long tail.
  write("streak", Glow([](Vec2 p) { return Bump(0, 0.5f, p.y) * Ramp(-1, 0.6f, p.x) * Ramp(1, 0.7f, p.x); }));
  write("arrow", Canvas().Fill(Polygon({{0, 0.85f}, {0.75f, -0.75f}, {0, -0.3f}, {-0.75f, -0.75f}}).Grow(0.05f)));
  write("marker", Marker());
  write("noise", Grey([](Vec2 uv) { return Clouds(uv * 6.f, 4, 6); }));
  write("range_band",
        Glow([](Vec2 p) { return 0.3f * Ramp(1, 0.8f, std::abs(p.y)) + 0.7f * Bump(0.75f, 0.22f, std::abs(p.y)); }));
  write("range_numbers", RangeNumbers());

  out.Write("Avatar_Texture/stamp.png", Grey([](Vec2 uv) {
              static const Shape kStar = Star(5, 0.32f, 0.14f);
              // The shape gives a distance that is negative inside, so the star comes out white. A
              // radius of 0.32 fits in a cell reaching 0.5 from its middle, so none of the 16
              // stars is cut.
              return Ramp(0.02f, -0.02f, kStar(glm::fract(uv * 4.f) - 0.5f));
            }));
  // Bright only where the noise is close to 0.5, which turns its contour lines into thin veins.
  out.Write("Avatar_Texture/flow.png", Grey([](Vec2 uv) { return Bump(0.5f, 0.09f, Clouds(uv * 7.f, 2, 7)); }));
}

}  // namespace generate
