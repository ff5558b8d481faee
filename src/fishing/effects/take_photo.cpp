/*
 * Captures one frame and redraws it under a fading flash. An empty `_RT` is the signal to capture,
 * so each accepted start clears it first.
 */
#include "fishing/effects/take_photo.h"

#include "engine/core/context.h"
#include "engine/device/screen.h"
#include "engine/render/graphics.h"

namespace Fishing::ImageEffect {

void TakePhoto::SetEnable(bool enable, float duration) {
  if (!RequestEnable(enable)) return;
  Reset();
  Restart(duration);
  // Full flash until the first update; after 0.5 s of 2 s, Show gives (2 - 0.5) / 2 = 0.75.
  _FlashValue = 1;
}

void TakePhoto::Reset() {
  if (_RT) _RT->Release();
  _RT.reset();
}

void TakePhoto::OnStart() {
  TimedEffect::OnStart();
  Reset();
}

// A photo of no duration has no flash to fade: it shows plain at once.
void TakePhoto::Show(float tick, float time) { _FlashValue = time > 0 && tick <= time ? (time - tick) / time : 0; }

void TakePhoto::OnFilterImage(engine::RenderTexture& source, engine::RenderTexture& destination) {
  if (!_RT) {
    const engine::Screen& screen = engine::State<engine::Screen>();
    _RT = std::make_shared<engine::RenderTexture>(screen.width, screen.height);
    engine::Blit(source, *_RT);
  }
  engine::Material& paint = material();
  paint.SetFloat("_FlashValue", _FlashValue);
  // Draws from the photo, so later contents of `source` do not reach the screen.
  engine::Blit(*_RT, destination, paint);
}

}  // namespace Fishing::ImageEffect
