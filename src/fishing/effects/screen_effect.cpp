/*
 * Switches effects on only where they are supported, and reads the engine's two time steps for the
 * derived effects.
 */
#include "fishing/effects/screen_effect.h"

#include "engine/world/clock.h"

namespace Fishing::ImageEffect {

bool ScreenEffect::RequestEnable(bool request) {
  SetEnabled(request && isSupported());
  return enabled();
}

float ScreenEffect::FixedStep() { return engine::Time().fixedDeltaTime(); }

float ScreenEffect::FrameTime() { return engine::Time().deltaTime(); }

}  // namespace Fishing::ImageEffect
