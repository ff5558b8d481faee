#pragma once

#include "engine/math/vector.h"
#include "engine/render/line_renderer.h"
#include "engine/world/component.h"

namespace Fishing {

/// The aiming line: a cubic Bezier from three fixed control points to the end point that the scripts set.
class Curve final : public engine::Component {
 public:
  engine::Ref<engine::LineRenderer> _LineRender;  ///< Its point count is set on the template.
  engine::Vector3 _BezierLocalP0, _BezierLocalP1, _BezierLocalP2;

  /// Redraws the line to `endPos`, while the line is shown.
  void UpdateCurve(engine::Vector3 endPos);
  void SetEnable(bool enable);

  static engine::Vector3 Bezier_3(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3,
                                  float t);
  static engine::Vector3 Bezier_2(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, float t);
};

}  // namespace Fishing
