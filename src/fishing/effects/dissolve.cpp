/*
 * Runs a timed dissolve over the screen image. SetEnable stores the look and restarts the timing,
 * Show turns elapsed time into the threshold, and OnFilterImage hands all of it to the material
 * and draws.
 */
#include "fishing/effects/dissolve.h"

#include "engine/render/graphics.h"

namespace Fishing::ImageEffect {

void Dissolve::SetEnable(bool enable, float duration, std::shared_ptr<engine::Texture> dissolveTex,
                         std::shared_ptr<engine::Texture2D> dissolveMap, engine::Color dissolveColor,
                         engine::Color dissolveEdgeColor, float dissolveColorFactor, float dissolveEdgeFactor) {
  // When the request is turned down, the timing and the stored look stay as they were.
  if (!RequestEnable(enable)) return;
  Restart(duration);
  _DissolveTex = std::move(dissolveTex);
  _DissolveMap = std::move(dissolveMap);
  _DissolveColor = dissolveColor;
  _DissolveEdgeColor = dissolveEdgeColor;
  _DissolveColorFactor = dissolveColorFactor;
  _DissolveEdgeFactor = dissolveEdgeFactor;
  // Comes last, so that the step works with the new look and duration.
  Advance();
}

// Keeps the progress as the threshold that the next filter pass reads.
void Dissolve::Show(float tick, float time) { _DissolveThreshold = ProgressThenOff(tick, time); }

void Dissolve::OnFilterImage(engine::RenderTexture& source, engine::RenderTexture& destination) {
  // Sets the values again on each pass, so the material follows the members. The names must match
  // the shader's properties.
  engine::Material& paint = material();
  paint.SetTexture("_DissolveTex", _DissolveTex);
  paint.SetTexture("_DissolveMap", _DissolveMap);
  paint.SetColor("_DissolveColor", _DissolveColor);
  paint.SetColor("_DissolveEdgeColor", _DissolveEdgeColor);
  paint.SetFloat("_DissolveColorFactor", _DissolveColorFactor);
  paint.SetFloat("_DissolveEdgeFactor", _DissolveEdgeFactor);
  paint.SetFloat("_DissolveThreshold", _DissolveThreshold);
  engine::Blit(source, destination, paint);
}

}  // namespace Fishing::ImageEffect
