/*
 * Describes an effect whose pictures, colours, factors and duration all arrive in one SetEnable
 * call. The clock inherited from TimedEffect then drives it through Show, and OnFilterImage is the
 * drawing step.
 */
#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/render/texture_2d.h"
#include "fishing/effects/timed_effect.h"

namespace Fishing::ImageEffect {

/// Dissolves the picture over a time: the threshold climbs from 0 to 1, and then the effect switches itself off.
class Dissolve final : public TimedEffect {
 public:
  void SetEnable(bool enable, float duration, std::shared_ptr<engine::Texture> dissolveTex,
                 std::shared_ptr<engine::Texture2D> dissolveMap, engine::Color dissolveColor,
                 engine::Color dissolveEdgeColor, float dissolveColorFactor, float dissolveEdgeFactor);

  float threshold() const { return _DissolveThreshold; }

  void OnFilterImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;

 private:
  void Show(float tick, float time) override;

  // Shared ownership keeps both pictures alive for as long as this effect refers to them.
  std::shared_ptr<engine::Texture> _DissolveTex;
  std::shared_ptr<engine::Texture2D> _DissolveMap;
  engine::Color _DissolveColor = engine::Color::White();
  engine::Color _DissolveEdgeColor = engine::Color::White();
  float _DissolveColorFactor = 0;
  float _DissolveEdgeFactor = 0;
  // Starts at 0, so `threshold()` has a defined answer before the first run.
  float _DissolveThreshold = 0;
};

}  // namespace Fishing::ImageEffect
