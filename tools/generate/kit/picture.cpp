/*
 * Paints float colours onto a pixel grid and encodes the result. `Shade` and `Paste` both end in
 * `Blend`, one pixel at a time, and `Fill` is a `Shade` whose alpha comes from a shape's distance.
 */
#include "kit/picture.h"

#include <stb_image_write.h>

#include <stdexcept>

namespace generate {

Picture::Picture(int width, int height) : width(width), height(height), pixels(width * height, Fade(kWhite, 0)) {}

Picture& Picture::Shade(const std::function<Color(Vec2)>& color) {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) Blend(x, y, color((Vec2(x, y) + 0.5f) / Vec2(width, height)));
  }
  return *this;
}

Picture& Picture::Fill(const Shape& shape, Color color, float blur) {
  // One pixel in the shape's units: 0.02 on a 200 by 100 picture. The edge then fades from 0.015
  // outside the outline to 0.015 inside it, plus the blur.
  const float pixel = Fraction(2, std::min(width, height));
  const float edge = pixel * 0.75f + blur;
  return Shade(
      [&](Vec2 uv) { return Fade(color, Ramp(edge, -edge, shape((uv - 0.5f) * Vec2(width, height) * pixel))); });
}

Picture& Picture::Paste(const Picture& other, int left, int bottom) {
  if (left < 0 || bottom < 0 || left + other.width > width || bottom + other.height > height) {
    throw std::logic_error("a pasted picture does not fit");
  }
  for (int y = 0; y < other.height; ++y) {
    for (int x = 0; x < other.width; ++x) Blend(left + x, bottom + y, other.pixels[y * other.width + x]);
  }
  return *this;
}

std::string Picture::EncodePng() const {
  std::vector<glm::u8vec4> rows;
  // Rows are stored from the bottom up, but a PNG starts at the top.
  for (int y = height - 1; y >= 0; --y) {
    // Conversion to a byte truncates, so the added half rounds to the nearest.
    for (int x = 0; x < width; ++x) rows.emplace_back(pixels[y * width + x] * 255.f + 0.5f);
  }
  std::string file;
  const auto append = [](void* to, void* bytes, int size) {
    static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), size);
  };
  if (!stbi_write_png_to_func(append, &file, width, height, 4, rows.data(), 0)) {
    throw std::runtime_error("cannot encode a picture");
  }
  return file;
}

void Picture::Blend(int x, int y, Color color) {
  // Leaving here also keeps `alpha` above zero for the division below.
  if (color.a <= 0) return;
  color = glm::clamp(color, 0.f, 1.f);
  Color& below = pixels[y * width + x];
  // Half-opaque paint over a half-opaque pixel gives alpha 0.75, and the new colour weighs 0.5 /
  // 0.75, or two thirds.
  const float alpha = mix(below.a, 1.f, color.a);
  below = {mix(Vec3(below), Vec3(color), color.a / alpha), alpha};
}

}  // namespace generate
