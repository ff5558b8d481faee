#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/render/render_hooks.h"
#include "engine/world/component.h"

namespace engine {

/// The base of a full-screen effect with one shader, for a camera's node. It disables itself at its start when it is
/// not supported. A subclass that overrides OnStart or OnDisable calls these too.
class ImageEffect : public Component, public ImageFilter {
 public:
  std::shared_ptr<Shader> shader;

  /// Whether it has a shader that works. Drawing being off makes no difference.
  bool isSupported() const { return shader && shader->isSupported(); }
  /// Made from `shader` on first use, and again after each time the effect was disabled.
  Material& material();

 protected:
  void OnStart() override;
  void OnDisable() override;

 private:
  std::shared_ptr<Material> material_;
};

/// Blurs the camera's picture.
class Blur final : public ImageEffect {
 public:
  int downsample = 1;  ///< How often the picture is halved first, from 0 to 4.
  float size = 3;
  int iterations = 2;  ///< From 1 to 8.

  void OnFilterImage(RenderTexture& source, RenderTexture& destination) override;

 private:
  void OnCreate() override;
};

/// Makes the bright parts of the camera's picture glow.
class Bloom final : public ImageEffect {
 public:
  float intensity = 0.75f;
  float threshold = 0.6f;
  Color colorMix = Color::White();
  float colorMixBlend = 0.25f;  ///< How far the glow takes on `colorMix`, from 0 to 1.

  void OnFilterImage(RenderTexture& source, RenderTexture& destination) override;

 private:
  void OnCreate() override;
};

}  // namespace engine
