#pragma once

#include <memory>

#include "fishing/effects/timed_effect.h"

namespace Fishing::ImageEffect {

/// Closes a shutter of `_Number` columns over the picture, showing the mask picture behind it, and then switches
/// itself off.
class Shutter final : public TimedEffect {
 public:
  void SetEnable(bool enable, float duration, float number, std::shared_ptr<engine::Texture> maskTex);

  float factor() const { return _Factor; }

  void OnFilterImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;

 private:
  void Show(float tick, float time) override;

  std::shared_ptr<engine::Texture> _MaskTex;
  float _Factor = 0;
  float _Number = 0;
};

}  // namespace Fishing::ImageEffect
