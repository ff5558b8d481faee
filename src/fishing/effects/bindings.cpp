/*
 * Describes the screen effects to the engine's type registry, from the shared bases down to the
 * single effects. Each entry names its direct base, so the chain runs from the engine's image
 * effect through ScreenEffect and, for timed effects, TimedEffect.
 */
#include "fishing/bindings.h"

#include "engine/core/describe.h"
#include "fishing/effects/dissolve.h"
#include "fishing/effects/flash.h"
#include "fishing/effects/shutter.h"
#include "fishing/effects/take_photo.h"
#include "fishing/effects/under_water.h"
#include "fishing/effects/water_ripple.h"

namespace Fishing {

void RegisterEffectTypes(engine::Types& types) {
  using namespace ImageEffect;
  // The engine's class is written with its namespace because ImageEffect alone is a namespace
  // here.
  types.Component<ScreenEffect, engine::ImageEffect>("Fishing.ImageEffect.ScreenEffect");
  types.Component<TimedEffect, ScreenEffect>("Fishing.ImageEffect.TimedEffect");
  // No fields are described for Dissolve, whose look arrives with each SetEnable call.
  types.Component<Dissolve, TimedEffect>("Fishing.ImageEffect.Dissolve");
  types.Component<Flash, TimedEffect>("Fishing.ImageEffect.Flash");
  types.Component<Shutter, TimedEffect>("Fishing.ImageEffect.Shutter");
  types.Component<TakePhoto, TimedEffect>("Fishing.ImageEffect.TakePhoto");
  // Derives from ScreenEffect directly, without the timed layer, and has described settings of its
  // own.
  types.Component<UnderWater, ScreenEffect>("Fishing.ImageEffect.UnderWater")
      .Field("_DistortionTexture", &UnderWater::_DistortionTexture)
      .Field("_DistortionIntensity", &UnderWater::_DistortionIntensity)
      .Field("_DistortionSpeed", &UnderWater::_DistortionSpeed);
  types.Component<WaterRipple, ScreenEffect>("Fishing.ImageEffect.WaterRipple")
      .Field("originRippleSpeed", &WaterRipple::originRippleSpeed)
      .Field("originRippleIntensity", &WaterRipple::originRippleIntensity);
}

}  // namespace Fishing
