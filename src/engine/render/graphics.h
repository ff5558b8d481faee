#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture_2d.h"

namespace engine {

/// The switches that hold for all drawing: `State<Graphics>()`.
struct Graphics {
  /// 0 draws no shadows; 1 and 2 draw them ever finer.
  int qualityLevel = 2;
  /// A shader uses its most detailed level that is not above this.
  int maximumShaderLod = 1 << 30;
  /// At 0 the sun casts no shadows and makes no highlights.
  int pixelLightCount = 1;
  /// Swaps the front and the back of every triangle, as a mirrored view needs.
  bool invertCulling = false;
  /// These count as on for every material.
  Keywords keywords;
  /// What `Texture2D::ReadPixels` reads; the screen when there is none.
  std::shared_ptr<RenderTexture> activeTarget;

  /// How many were made in the last whole frame. With drawing off there are none.
  int drawCalls = 0;
};

/// Stretches `source` over the whole of `destination`.
void Blit(Texture& source, RenderTexture& destination);
/// The same through one pass of `material`, or through each in turn, with `source` as its "_MainTex".
void Blit(Texture& source, RenderTexture& destination, const Material& material, std::optional<int> pass = {});

/// Draws a segment one pixel wide between each pair of points of the world, through the first pass of `material`.
/// It works inside `AfterCamera::OnAfterCamera`, and does nothing elsewhere.
void DrawLines(std::span<const Vector3> ends, const Material& material);

/// What the screen shows now, opaque.
std::shared_ptr<Texture2D> CaptureScreen();

/// What does the drawing. With drawing off its names are "None".
struct GraphicsDeviceFacts {
  std::string name = "None", vendor = "None", version = "None";
  int largestTexture = Texture::kLargestSide;
  int largestCubeMap = 0;
  int renderTargets = 1;
};
GraphicsDeviceFacts DescribeGraphicsDevice();

/// How many textures the graphics device holds now, render textures included. None with drawing off.
int TexturesOnDevice();

}  // namespace engine
