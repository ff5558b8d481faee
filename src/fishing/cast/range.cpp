/*
 * Stores the radius and angle before the rebuild reads them, and moves the label along local z,
 * the axis the band is centred on; without a label the number calls do nothing.
 */
#include "fishing/cast/range.h"

#include "engine/world/transform.h"

namespace Fishing {

void Range::SetRadiusAndAngle(float radius, float angle) {
  SetRadius(radius);
  SetAngle(angle);
  Rebuild();
}

void Range::SetNumberPosition(float radius) {
  if (!_RenderText) return;
  engine::Transform& label = _RenderText->transform();
  label.SetLocalPosition({0, label.localPosition().y, radius});
}

void Range::SetNumberUV(engine::Vector2 uv) {
  if (!_RenderText) return;
  if (const auto material = _RenderText->material()) material->SetTextureOffset(engine::Material::kMainTexture, uv);
}

}  // namespace Fishing
