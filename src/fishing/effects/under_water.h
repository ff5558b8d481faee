#pragma once

#include <memory>

#include "fishing/effects/screen_effect.h"

namespace Fishing::ImageEffect {

/// A steady wobble of the picture through a distortion picture, as seen from below the surface.
class UnderWater final : public ScreenEffect {
 public:
  std::shared_ptr<engine::Texture> _DistortionTexture;
  float _DistortionIntensity = 0;
  float _DistortionSpeed = 0;

  void SetEnable(bool enable) { RequestEnable(enable); }

  void OnFilterImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;
};

}  // namespace Fishing::ImageEffect
