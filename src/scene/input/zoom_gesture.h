#pragma once

#include "engine/core/callback.h"
#include "engine/world/component.h"

namespace Gestures {

/// Reports a two-finger pinch in every frame of it: positive while the fingers spread, and 0 while they rest.
class ZoomGesture : public engine::Component {
 public:
  float perPixelScaleRatio = 0.01f;

  /// Replaces the earlier one.
  void AddUpdateCallback(engine::Callback<void(float)> function) { onPinch = std::move(function); }

 private:
  void OnUpdate() override;

  engine::Callback<void(float)> onPinch;
  float lastSpan = 0;  ///< Pixels between the two fingers.
};

}  // namespace Gestures
