/*
 * Runs the lens drops on real frame time, not the fixed step of the timed effects, so a run lasts
 * equally long at any frame rate.
 */
#include "fishing/effects/water_ripple.h"

#include "engine/math/random.h"
#include "engine/render/graphics.h"

namespace Fishing::ImageEffect {

void WaterRipple::SetEnableWaterRipple(bool enable, std::shared_ptr<engine::Texture> texture) {
  if (!RequestEnable(enable)) return;
  Reset();
  bumpTexture_ = std::move(texture);
  uvOffset_ = {engine::Random::Value(), 0};
}

void WaterRipple::Reset() {
  rippleSpeed_ = originRippleSpeed;
  rippleIntensity_ = originRippleIntensity;
}

void WaterRipple::OnStart() {
  ScreenEffect::OnStart();
  Reset();
}

void WaterRipple::OnUpdate() {
  const float dt = FrameTime();
  rippleSpeed_ += kSpeedGain * dt;
  rippleIntensity_ -= kIntensityLoss * dt;
  // Exactly 0 still counts as running; only a fall below it is clamped to 0 and ends the effect.
  if (rippleIntensity_ >= 0) return;
  rippleIntensity_ = 0;
  SetEnabled(false);
}

void WaterRipple::OnFilterImage(engine::RenderTexture& source, engine::RenderTexture& destination) {
  engine::Material& paint = material();
  paint.SetTexture("_BumpMap", bumpTexture_);
  // Only the sideways part of the offset reaches the shader; `uvOffset_.y` is not used in drawing.
  paint.SetFloat("_BumpMapOffset", uvOffset_.x);
  paint.SetFloat("_RippleSpeed", rippleSpeed_);
  paint.SetFloat("_RippleIntensity", rippleIntensity_);
  engine::Blit(source, destination, paint);
}

}  // namespace Fishing::ImageEffect
