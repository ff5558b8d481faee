/*
 * Holds a texture's format and sides to their permitted ranges.
 */
#include "engine/render/texture.h"

#include <fmt/core.h>

#include "engine/core/errors.h"

namespace engine {

Texture::Texture(int width, int height, PixelFormat format) : format_(format) {
  // An enum can carry any integer cast to it; the test relies on Rgba being the first format and
  // Alpha the last.
  if (format < PixelFormat::Rgba || format > PixelFormat::Alpha) throw ArgumentError("there is no such pixel format");
  SetSize(width, height);
}

void Texture::SetSize(int width, int height) {
  if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide) {
    throw ArgumentError(fmt::format("a texture cannot be {} by {} pixels", width, height));
  }
  width_ = width;
  height_ = height;
}

}  // namespace engine
