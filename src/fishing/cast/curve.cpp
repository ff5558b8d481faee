/*
 * Samples a cubic Bezier into the line renderer's existing points. The point count sets the
 * smoothness, and both ends are written directly so that they land exactly on the first control
 * point and the target.
 */
#include "fishing/cast/curve.h"

namespace Fishing {

using engine::Vector3;

void Curve::UpdateCurve(Vector3 endPos) {
  if (!_LineRender || !_LineRender->enabled()) return;
  engine::LineRenderer& line = *_LineRender;
  const int m = line.positionCount();
  // An empty line would otherwise write to index -1 below.
  if (m == 0) return;
  line.SetPosition(0, _BezierLocalP0);
  // Fills the inner points: with 5 points, t is 0.25, 0.5 and 0.75. With 1 point the loop is
  // skipped, which also avoids dividing by zero, and the end point wins.
  for (int i = 1; i < m - 1; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(m - 1);
    line.SetPosition(i, Bezier_3(_BezierLocalP0, _BezierLocalP1, _BezierLocalP2, endPos, t));
  }
  line.SetPosition(m - 1, endPos);
}

void Curve::SetEnable(bool enable) {
  if (_LineRender) _LineRender->SetEnabled(enable);
}

Vector3 Curve::Bezier_3(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
  const float u = 1 - t;
  return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

Vector3 Curve::Bezier_2(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
  const float u = 1 - t;
  return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

}  // namespace Fishing
