/*
 * Checks a sprite's rectangle against its texture at construction and turns it into texture
 * coordinates on request.
 */
#include "engine/render/sprite.h"

#include "engine/core/errors.h"

namespace engine {

Sprite::Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot)
    : texture(std::move(texture)), rect(rect), pivot(pivot) {
  // The parameter of the same name has been moved from and is empty by now, hence `this->`.
  const Vector2 size = Require(this->texture).size();
  const bool inside = rect.x >= 0 && rect.y >= 0 && rect.xMax() <= size.x && rect.yMax() <= size.y;
  if (!inside || rect.width < 0 || rect.height < 0) throw ArgumentError("a sprite must lie inside its texture");
}

Rect Sprite::uv() const {
  if (!texture) return {0, 0, 1, 1};
  const Vector2 size = texture->size();
  return {rect.x / size.x, rect.y / size.y, rect.width / size.x, rect.height / size.y};
}

}  // namespace engine
