/*
 * Draws the interface's icons, buttons and digits from vector shapes and writes each as a PNG.
 * Shapes are joined with + and cut with -, then filled into a picture, where a later fill covers
 * an earlier one. The common sprites stay plain or grey so that they can be tinted, while the
 * inline ones reuse the same shapes with fixed colours.
 */
#include <fmt/core.h>

#include "assets/assets.h"

namespace generate {
namespace {

Picture Sprite(const Shape& shape) { return Picture(64, 64).Fill(shape); }

/// A shape with a grey lip below it, which turns into a darker shade of whatever tint it is given.
Picture Raised(const Shape& shape) {
  // The lip must be filled first, so that the raised copy hides all but its lowest part. The two
  // shifts add 0.06 to the reach at each end, which is why the button is only 0.94 high: 0.94 +
  // 0.06 = 1.
  return Picture(64, 64).Fill(shape.Move({0, -0.06f}), Rgb(0xa8a8a8)).Fill(shape.Move({0, 0.06f}));
}

Shape Face(float smile) {
  // A positive smile lifts the corners and lowers the middle: 0.14 gives -0.24 and -0.464. A
  // negative one swaps them: -0.12 gives -0.5 and -0.308.
  const Shape mouth = Curve({{-0.42f, -0.38f + smile},
                             {-0.22f, -0.38f - smile * 0.6f},
                             {0.22f, -0.38f - smile * 0.6f},
                             {0.42f, -0.38f + smile}},
                            0.13f);
  return Circle(0.92f) - Ellipse({0.11f, 0.16f}, {-0.32f, 0.26f}) - Ellipse({0.11f, 0.16f}, {0.32f, 0.26f}) - mouth;
}

Shape FishIcon() {
  const Shape tail = Polygon({{-0.35f, 0}, {-0.9f, 0.38f}, {-0.78f, 0}, {-0.9f, -0.38f}}).Grow(0.03f);
  const Shape fins = Polygon({{0.4f, 0.3f}, {-0.05f, 0.62f}, {-0.15f, 0}, {0, -0.56f}, {0.3f, -0.3f}});
  // The eye is cut from the finished union, so no part can fill it again.
  return Ellipse({0.68f, 0.4f}, {0.24f, 0}) + tail + fins - Circle(0.08f, {0.6f, 0.09f});
}

}  // namespace

void WriteUiSprites(const Output& out) {
  const auto write = [&](std::string_view name, const Picture& picture) {
    out.Write(fmt::format("UI_Sprite/common.bundle/{}.png", name), picture);
  };
  const Shape minus = Stroke({{-0.65f, 0}, {0.65f, 0}}, 0.3f);
  write("panel", Sprite(RoundedBox({1, 1}, 0.5f)));
  write("button", Raised(RoundedBox({1, 0.94f}, 0.5f)));
  write("knob", Raised(Circle(0.9f)));
  write("circle", Picture(128, 128).Fill(Circle(0.98f)));
  write("check", Sprite(Stroke({{-0.65f, 0}, {-0.2f, -0.48f}, {0.68f, 0.52f}}, 0.3f)));
  write("arrow", Sprite(minus + Stroke({{0.1f, 0.58f}, {0.68f, 0}, {0.1f, -0.58f}}, 0.3f)));
  write("plus", Sprite(minus + Stroke({{0, -0.65f}, {0, 0.65f}}, 0.3f)));
  write("minus", Sprite(minus));
  // A star with five points reaches 0.88 above its centre but only about 0.71 below, so moving it
  // down by 0.08 centres it.
  write("star", Sprite(Star(5, 0.88f, 0.4f).Grow(0.07f).Move({0, -0.08f})));
  // The darker grey keeps the rim and star visible under any tint.
  write("coin", Sprite(Circle(0.92f)).Fill(Circle(0.7f).Outline(0.08f) + Star(5, 0.48f, 0.22f), Rgb(0xb4b4b4)));
  write("fish", Sprite(FishIcon()));
  write("smiley_happy", Sprite(Face(0.14f)));
  write("smiley_sad", Sprite(Face(-0.12f)));
  for (int digit = 0; digit <= 9; ++digit) {
    write(fmt::format("digit_{}", digit), Picture(48, 64).Fill(Digits(std::to_string(digit)).Scale(1.45f)));
  }

  // The pictures that texts show inline by name ("emoji_coin"), from the built-in resources: in their own colours.
  const auto inline_ = [&](std::string_view name, const Picture& picture) {
    out.Write(fmt::format("resources/emoji_{}.png", name), picture);
  };
  inline_("coin", Picture(64, 64)
                      .Fill(Circle(0.92f), Rgb(0xe0a820))
                      .Fill(Circle(0.7f).Outline(0.08f) + Star(5, 0.48f, 0.22f), Rgb(0xfff0a0)));
  inline_("star", Picture(64, 64).Fill(Star(5, 0.88f, 0.4f).Grow(0.07f).Move({0, -0.08f}), Rgb(0xffd040)));
  inline_("fish", Picture(64, 64).Fill(FishIcon(), Rgb(0x40a0e0)));
}

}  // namespace generate
