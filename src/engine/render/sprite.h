#pragma once

#include <memory>

#include "engine/math/shapes.h"
#include "engine/render/texture_2d.h"

namespace engine {

/// A rectangle of a texture. A picture file can be asked for as one; a .sprite.json file holds these fields.
class Sprite final : public Resource {
 public:
  Sprite() = default;
  /// Throws an ArgumentError when `rect` does not lie inside the texture.
  Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f});

  std::shared_ptr<Texture2D> texture;
  Rect rect;                  ///< In pixels, from the texture's bottom-left corner.
  Vector2 pivot{0.5f, 0.5f};  ///< As a fraction of `rect`.
  Vector4 border;             ///< The margins that do not stretch, in pixels: left, bottom, right, top.
  float pixelsPerUnit = 100;

  /// `rect` in texture coordinates; the unit square without a texture.
  Rect uv() const;
};

}  // namespace engine
