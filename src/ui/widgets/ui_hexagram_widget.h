#pragma once

#include <array>
#include <vector>

#include "engine/widgets/graphics/image.h"

/// A six-axis radar chart: a filled hexagon whose corners lie on six axes, clockwise from straight up, at the given
/// fractions of the radius. A value of 1 puts a corner on the ellipse inscribed in the rectangle. The shape can grow
/// from the centre in 0.8 s.
class UIHexagramWidget : public engine::RawImage {
 public:
  static constexpr float ANIMATION_TIME = 0.8f;
  static constexpr int MAX_PROP_COUNT = 6;

  std::vector<engine::Vector2> _maxPropVector;
  std::array<engine::Vector2, MAX_PROP_COUNT> _propList{};
  std::array<engine::Vector2, MAX_PROP_COUNT> _currentList{};
  float _widgetScale = 1;
  bool _isAnimation = false;
  float _startTime = 0;

  /// Fewer than six values log a warning on the channel "TQ" and change nothing.
  void SetPropList(const std::vector<float>& values, bool withAnimation);
  void PlayAnimation();

 protected:
  void OnUpdate() override;
  void BuildMesh(engine::UiMesh& mesh) override;
};
