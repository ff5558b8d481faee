#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/render/material.h"
#include "engine/world/component.h"

// A camera is lit by one of each of these: the last to be enabled among those on a layer that it shows, or else among
// all. So a model in a window can have a light of its own.
namespace engine {

/// The sun. It shines along its node's forward direction.
class DirectionalLight final : public Component {
 public:
  Color color = Color::White();
  float intensity = 0.7f;  ///< With the usual ambient light, this just reaches white.
  bool shadows = true;
  float shadowStrength = 0.8f;
  /// About how far from the camera shadows reach. The nearer, the sharper they are.
  float shadowDistance = 30;

 private:
  void OnEnable() override;
  void OnDisable() override { listed_.Leave(); }

  StableList<DirectionalLight>::Membership listed_;
};

/// A scene's sky, the light that comes from all round, and its fog.
class Environment final : public Component {
 public:
  static constexpr Color kAmbientSky{0.45f, 0.48f, 0.55f};
  static constexpr Color kAmbientGround{0.3f, 0.28f, 0.25f};

  std::shared_ptr<Material> sky;
  Color ambientSky = kAmbientSky;        ///< On what faces up.
  Color ambientGround = kAmbientGround;  ///< On what faces down.

  bool fog = false;
  Color fogColor = Color::Gray();
  float fogStart = 0;
  float fogEnd = 300;

 private:
  void OnEnable() override;
  void OnDisable() override { listed_.Leave(); }

  StableList<Environment>::Membership listed_;
};

}  // namespace engine
