/*
 * Runs a mask picture and a column count through the shader, with the clock's progress as the
 * closing factor.
 */
#include "fishing/effects/shutter.h"

#include "engine/render/graphics.h"

namespace Fishing::ImageEffect {

void Shutter::SetEnable(bool enable, float duration, float number, std::shared_ptr<engine::Texture> maskTex) {
  // A refused or switch-off request returns here, so the last run's mask, count and clock stay as
  // they were.
  if (!RequestEnable(enable)) return;
  Restart(duration);
  _Number = number;
  _MaskTex = std::move(maskTex);
  Advance();
}

void Shutter::Show(float tick, float time) { _Factor = ProgressThenOff(tick, time); }

void Shutter::OnFilterImage(engine::RenderTexture& source, engine::RenderTexture& destination) {
  engine::Material& paint = material();
  paint.SetTexture("_MaskTex", _MaskTex);
  paint.SetFloat("_Column", _Number);
  paint.SetFloat("_Factor", _Factor);
  engine::Blit(source, destination, paint);
}

}  // namespace Fishing::ImageEffect
