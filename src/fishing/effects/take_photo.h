#pragma once

#include <memory>

#include "engine/render/render_texture.h"
#include "fishing/effects/timed_effect.h"

namespace Fishing::ImageEffect {

/// Freezes the picture as the catch photo. The first frame after it is switched on, it copies what the camera drew
/// into a screen-sized texture; from then on it shows that photo, with a white flash that fades out over the time.
/// Switching it off keeps the photo for whoever reads it.
class TakePhoto final : public TimedEffect {
 public:
  void SetEnable(bool enable, float duration);
  /// The held photo, or none.
  const std::shared_ptr<engine::RenderTexture>& GetRT() const { return _RT; }
  /// Lets the photo go.
  void Reset() override;

  float flashValue() const { return _FlashValue; }

  void OnFilterImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;

 private:
  void OnStart() override;
  void OnDestroy() override { Reset(); }
  void Show(float tick, float time) override;

  std::shared_ptr<engine::RenderTexture> _RT;
  float _FlashValue = 0;
};

}  // namespace Fishing::ImageEffect
