#pragma once

#include <memory>

#include "engine/render/texture.h"

namespace engine {

/// A texture that cameras and copies draw into. It starts transparent black, clamped and bilinear.
class RenderTexture final : public Texture {
 public:
  /// `depthBits` is 0, 16 or 24. Any depth buffer comes with a stencil buffer.
  RenderTexture(int width, int height, int depthBits = 0, PixelFormat format = PixelFormat::Rgba);

  /// One from a pool, with whatever was last drawn into it. It returns there when its last holder lets go, and is
  /// freed once it has lain idle for a while.
  static std::shared_ptr<RenderTexture> Temporary(int width, int height, int depthBits = 0,
                                                  PixelFormat format = PixelFormat::Rgba);

  int depthBits() const { return depthBits_; }
  /// Gives the device's memory back. The texture stays usable, and is blank again.
  void Release();

  /// Differs from an earlier reading whenever it has been the target of drawing since, with drawing off too.
  unsigned revision() const { return revision_; }
  void MarkDrawn() { ++revision_; }

 private:
  friend class Gpu;

  void Upload(Gpu& gpu) override;
  void OnDestroy() override { Release(); }

  int depthBits_;
  unsigned revision_ = 0;
  GpuName depth_;
  GpuName framebuffer_;
};

}  // namespace engine
