#pragma once

#include "engine/core/resource.h"
#include "engine/math/vector.h"
#include "engine/render/gpu_name.h"

namespace engine {

enum class TextureWrap { Repeat, Clamp };
enum class TextureFilter { Nearest, Bilinear };

/// Which channels a texture keeps. Missing colours read as white and a missing alpha as opaque.
enum class PixelFormat { Rgba, Rgb, Rgb565, Alpha };

/// A picture that shaders can sample. Row 0 is the bottom. It reaches the graphics device when it is first drawn.
class Texture : public Resource {
 public:
  static constexpr int kLargestSide = 8192;

  TextureWrap wrap = TextureWrap::Repeat;
  TextureFilter filter = TextureFilter::Bilinear;

  int width() const { return width_; }
  int height() const { return height_; }
  Vector2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
  PixelFormat format() const { return format_; }

 protected:
  /// Throws an ArgumentError unless each side is from 1 to kLargestSide.
  Texture(int width, int height, PixelFormat format);
  void SetSize(int width, int height);

  PixelFormat format_;
  bool mipmaps_ = false;
  GpuName storage_;

 private:
  friend class Gpu;

  /// Makes `storage_` exist and hold the current picture.
  virtual void Upload(Gpu& gpu) = 0;

  int width_ = 0;
  int height_ = 0;
};

}  // namespace engine
