#pragma once

#include "engine/math/color.h"
#include "engine/world/node.h"

namespace Core::Scene {

/// Keeps the rain at the camera and its ripples where the player is looking: at the cast's range while the fishing
/// view is in use, and otherwise at the role character.
class WeatherRain : public engine::Component {
 public:
  engine::Ref<engine::Node> RainEffect, RippleEffect;

 private:
  void OnLateUpdate() override;
};

}  // namespace Core::Scene

/// A scene's weather, as its author noted it. Nothing reads it.
class WeatherProxy : public engine::Component {
 public:
  bool _WeatherOpen = true;
  engine::Color _WeatherColor = engine::Color::White();
  engine::Vector3 _WeatherDir = engine::Vector3::One();
};
