#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/gl/offscreen_context.h"
#include "engine/render/graphics.h"
#include "engine/render/view.h"

/// The driver's fence, as OpenGL declares it.
struct __GLsync;

namespace engine {

struct ShaderPass;
struct Uniform;

// The keywords that the engine switches on itself, for shaders that list them.
inline constexpr ShaderKey kShadowsKeyword = "SHADOWS";
inline constexpr ShaderKey kSceneDepthKeyword = "SCENE_DEPTH";
inline constexpr ShaderKey kAlphaClipKeyword = "ALPHA_CLIP";

/// The graphics device: OpenGL ES 3 in the Window's context or, without one, in an offscreen context. Each draw sets
/// all the state that it depends on, and the driver passes over what has not changed.
class Gpu {
 public:
  /// Starts it on first use. Null with drawing off, and when it cannot start: that is an error line, and ends the run.
  static Gpu* IfDrawing();

  Gpu();
  Gpu(const Gpu&) = delete;
  Gpu& operator=(const Gpu&) = delete;

  /// Expires with the context.
  std::weak_ptr<Gpu> handle() const { return self_; }
  GraphicsDeviceFacts Describe() const;

  /// Directs what follows to the view.
  void Use(const View& view);
  /// Clears the viewport's depth and stencil, and its colour when one is given.
  void Clear(std::optional<Color> color);
  /// Through one pass of its material, or through all.
  void Draw(const DrawCall& call, std::optional<int> onlyPass = {});

  // What textures ask for when they are first needed.
  void Store(Texture& texture, std::span<const Color32> pixels);
  void Store(Texture& texture, std::span<const std::uint8_t> alphas);
  void Allocate(RenderTexture& texture);

  // Call Use again after any of these.
  void Read(RenderTexture& source, PixelArea area, Color32* firstRow, int rowLength);
  /// Keeps the depth drawn so far, for shaders to read.
  void CopySceneDepth(RenderTexture& target);
  /// Exchanges the colours of two textures of one size and format, without copying.
  void SwapPictures(RenderTexture& a, RenderTexture& b);
  void ShowInWindow(RenderTexture& screen);
  /// Gives the number of draws since the last call. It waits for the frame before to be drawn, so that the driver
  /// holds the commands of two frames at most.
  int FinishFrame();

  /// How many objects of that kind the device holds now.
  int Held(GpuName::Kind kind) const { return held_[static_cast<std::size_t>(kind)]; }

 private:
  friend class GpuName;

  /// A depth buffer that shaders can sample.
  struct DepthMap {
    GpuName texture, framebuffer;
    PixelArea area;
  };
  struct Swatch {
    Color32 color;
    std::unique_ptr<Texture2D> texture;
  };

  static void ClearBuffers(std::optional<Color> color);
  unsigned FramebufferOf(RenderTexture& texture);
  unsigned FramebufferOf(DepthMap& map, PixelArea area, unsigned format);
  void Bind(const Mesh& mesh);
  void Bind(Texture& texture);
  Texture& TextureFor(const DrawCall& call, ShaderKey property);

  std::uint32_t KeywordsFor(const DrawCall& call) const;
  PixelArea ScissorFor(const DrawCall& call) const;
  void SetRasterState(const DrawCall& call, const ShaderPass& pass) const;
  void SetUniforms(const DrawCall& call, std::span<const Uniform> uniforms);

  std::optional<OffscreenContext> context_;
  std::shared_ptr<Gpu> self_{this, [](Gpu*) {}};
  View view_;
  DepthMap shadowMap_, sceneDepth_;
  std::vector<Swatch> swatches_;  ///< They stand in for missing textures.
  __GLsync* frameInFlight_ = nullptr;
  int drawCalls_ = 0;
  std::array<int, 6> held_{};  ///< By GpuName::Kind.
};

}  // namespace engine
