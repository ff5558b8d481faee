#pragma once

#include "engine/render/image_effect.h"

namespace Fishing::ImageEffect {

/// The base of the fishing camera's full-screen effects. Each holds its shader from the template and runs only where
/// that shader works, so a request to switch one on may leave it off; callers are not told.
class ScreenEffect : public engine::ImageEffect {
 public:
  /// Puts the effect back to its resting values. Most have none.
  virtual void Reset() {}

 protected:
  /// Enabled = `request` and supported, as at start. Says whether it ended up enabled.
  bool RequestEnable(bool request);
  /// The timed effects advance by the fixed physics step each frame, so they last as many frames at any frame rate.
  static float FixedStep();
  static float FrameTime();
};

}  // namespace Fishing::ImageEffect
