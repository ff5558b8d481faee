/*
 * Turns the clock into a blend value and hands it to the shader with the colour.
 */
#include "fishing/effects/flash.h"

#include "engine/render/graphics.h"

namespace Fishing::ImageEffect {

void Flash::SetEnable(bool enable, float duration, engine::Color color, bool reverse, bool autoDisable) {
  if (!RequestEnable(enable)) return;
  Restart(duration);
  _Color = color;
  _Reverse = reverse;
  _AutoDisable = autoDisable;
  // Comes last because it shows tick 0 at once, using the settings stored above.
  Advance();
}

void Flash::Show(float tick, float time) {
  const float v = Progress(tick, time);
  // A quarter of the way through gives 0.25, or 0.75 when reversed.
  _Value = _Reverse ? 1 - v : v;
  if (tick >= time && _AutoDisable) SetEnabled(false);
}

void Flash::OnFilterImage(engine::RenderTexture& source, engine::RenderTexture& destination) {
  engine::Material& paint = material();
  paint.SetFloat("_FlashValue", _Value);
  paint.SetColor("_FlashColor", _Color);
  engine::Blit(source, destination, paint);
}

}  // namespace Fishing::ImageEffect
