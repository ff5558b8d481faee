/*
 * Keeps one byte a pixel and hands them all to the device at the first upload after Apply, or when
 * there is no storage there yet.
 */
#include "engine/render/alpha_texture.h"

#include <utility>

#include "engine/render/gl/gpu.h"

namespace engine {

AlphaTexture::AlphaTexture(int width, int height) : Texture(width, height, PixelFormat::Alpha) {
  Resize(width, height);
}

void AlphaTexture::Resize(int width, int height) {
  SetSize(width, height);
  alphas_.assign(static_cast<std::size_t>(width) * height, 0);
  Apply();
}

void AlphaTexture::Upload(Gpu& gpu) {
  if (std::exchange(applied_, false) || !storage_) gpu.Store(*this, alphas_);
}

void AlphaTexture::OnDestroy() {
  SetSize(1, 1);
  // A fresh vector gives the old memory back.
  alphas_ = std::vector<std::uint8_t>(1);
  storage_ = {};
}

}  // namespace engine
