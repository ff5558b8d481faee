#pragma once

#include <string>

#include "kit/shapes.h"

namespace generate {

/// A canvas painted in layers. It starts as transparent white, so tinted sprites get no dark fringe.
class Picture {
 public:
  Picture(int width, int height);

  /// Lays `color(uv)` over every pixel; uv runs from (0, 0) at the bottom left to (1, 1).
  Picture& Shade(const std::function<Color(Vec2 uv)>& color);
  /// Lays a shape over the picture. Shapes have their origin in the middle, and 1 is half the shorter side.
  /// `blur` widens the edge beyond its one pixel of smoothing.
  Picture& Fill(const Shape& shape, Color color = kWhite, float blur = 0);
  /// Lays another picture over this one, its bottom left corner at a pixel. It must fit.
  Picture& Paste(const Picture& other, int left, int bottom);

  /// An 8-bit RGBA file.
  std::string EncodePng() const;

 private:
  void Blend(int x, int y, Color color);

  int width;
  int height;
  std::vector<Color> pixels;  ///< From the bottom row up.
};

}  // namespace generate
