#pragma once

#include <memory>

#include "engine/math/vector.h"
#include "fishing/effects/screen_effect.h"

namespace Fishing::ImageEffect {

/// Water drops running down the lens. Each start gives the drops' picture a new random sideways offset; then they
/// speed up and fade, and at no intensity the effect switches itself off (10 s from the usual 0.39).
class WaterRipple final : public ScreenEffect {
 public:
  static constexpr float kSpeedGain = 0.007f;      ///< a second
  static constexpr float kIntensityLoss = 0.039f;  ///< a second

  float originRippleSpeed = 0;
  float originRippleIntensity = 0.39f;

  void SetEnableWaterRipple(bool enable, std::shared_ptr<engine::Texture> texture);
  /// Speed and intensity back to their origins.
  void Reset() override;

  const std::shared_ptr<engine::Texture>& bumpTexture() const { return bumpTexture_; }
  void SetBumpTexture(std::shared_ptr<engine::Texture> texture) { bumpTexture_ = std::move(texture); }
  float rippleSpeed() const { return rippleSpeed_; }
  void SetRippleSpeed(float speed) { rippleSpeed_ = speed; }
  float rippleIntensity() const { return rippleIntensity_; }
  void SetRippleIntensity(float intensity) { rippleIntensity_ = intensity; }
  engine::Vector2 uvOffset() const { return uvOffset_; }
  void SetUvOffset(engine::Vector2 offset) { uvOffset_ = offset; }

  void OnFilterImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;

 private:
  void OnStart() override;
  void OnUpdate() override;

  std::shared_ptr<engine::Texture> bumpTexture_;
  float rippleSpeed_ = 0;
  float rippleIntensity_ = 0;
  engine::Vector2 uvOffset_;
};

}  // namespace Fishing::ImageEffect
