#pragma once

#include "engine/math/color.h"
#include "fishing/effects/timed_effect.h"

namespace Fishing::ImageEffect {

/// Lays a colour over the picture, rising from none to full over a time, or falling when reversed. At the end it
/// switches itself off when told to, and otherwise holds its last value.
class Flash final : public TimedEffect {
 public:
  void SetEnable(bool enable, float duration, engine::Color color, bool reverse, bool autoDisable);

  float value() const { return _Value; }

  void OnFilterImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;

 private:
  void Show(float tick, float time) override;

  float _Value = 0;
  engine::Color _Color = engine::Color::Black();
  bool _Reverse = false;
  bool _AutoDisable = false;
};

}  // namespace Fishing::ImageEffect
