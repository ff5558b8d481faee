/*
 * Passes the distortion settings to the shader on each draw, so a change to the public fields
 * shows in the next drawn frame.
 */
#include "fishing/effects/under_water.h"

#include "engine/render/graphics.h"

namespace Fishing::ImageEffect {

void UnderWater::OnFilterImage(engine::RenderTexture& source, engine::RenderTexture& destination) {
  engine::Material& paint = material();
  paint.SetTexture("_DistortionTexture", _DistortionTexture);
  paint.SetFloat("_DistortionIntensity", _DistortionIntensity);
  paint.SetFloat("_DistortionSpeed", _DistortionSpeed);
  engine::Blit(source, destination, paint);
}

}  // namespace Fishing::ImageEffect
