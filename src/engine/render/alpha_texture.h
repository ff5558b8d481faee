#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

/// A texture that keeps only an alpha for each pixel, one byte each, and reads as white: a quarter of a Texture2D of
/// the same size, in memory and on its way to the device. A font draws its glyphs into one.
class AlphaTexture final : public Texture {
 public:
  /// Every pixel clear.
  AlphaTexture(int width, int height);

  /// Row by row from the bottom.
  std::span<const std::uint8_t> alphas() const { return alphas_; }
  std::span<std::uint8_t> alphas() { return alphas_; }

  /// Every pixel becomes clear.
  void Resize(int width, int height);
  /// Writes are drawn after this.
  void Apply() { applied_ = true; }

 private:
  void Upload(Gpu& gpu) override;
  void OnDestroy() override;

  std::vector<std::uint8_t> alphas_;
  bool applied_ = true;  ///< The device has yet to see the alphas.
};

}  // namespace engine
