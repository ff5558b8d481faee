/*
 * Builds a camera-facing band from the points that a subclass traces. The points are traced afresh
 * for the bounds and for each camera, and the mesh is rebuilt for each camera too, since its sides
 * depend on the eye. Lines trace stored positions; trails trace marks dropped as the node moves.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/world/clock.h"
#include "engine/world/transform.h"

namespace engine {

Bounds RibbonRenderer::bounds() {
  points_.clear();
  Trace(points_);
  Bounds box = BoundsOf(points_);
  // One whole width more leaves half on each side, as far as the band reaches.
  box.size += Vector3::One() * std::max(std::abs(startWidth), std::abs(endWidth));
  return box;
}

Renderer::Geometry RibbonRenderer::GeometryFor(const Camera& camera) {
  points_.clear();
  Trace(points_);
  if (points_.size() < 2) return {};
  float length = 0;
  for (std::size_t i = 1; i < points_.size(); ++i) length += Distance(points_[i - 1], points_[i]);

  const Matrix4 eye = camera.cameraToWorld();
  MeshData& band = band_.Edit();
  band.Clear();
  float travelled = 0;
  for (std::uint32_t i = 0; i < points_.size(); ++i) {
    // An end point stands in for its missing neighbour.
    const Vector3 before = points_[i > 0 ? i - 1 : i], point = points_[i];
    const Vector3 after = points_[i + 1 < points_.size() ? i + 1 : i];
    travelled += Distance(before, point);
    const float along = length > 0 ? travelled / length : 0;
    // An orthographic camera looks the same way everywhere, so its axis serves all points.
    const Vector3 toEye = camera.orthographic ? eye.columns[2].xyz() : eye.columns[3].xyz() - point;
    const Vector3 side = Cross(after - before, toEye).normalized() * (Lerp(startWidth, endWidth, along) / 2);

    band.positions.insert(band.positions.end(), {point - side, point + side});
    band.uv[0].insert(band.uv[0].end(), {{along, 0}, {along, 1}});
    band.colors.insert(band.colors.end(), 2, Color32::From(Lerp(startColor, endColor, along)));
    // Point i owns vertices 2i and 2i + 1, so the first quad is 0, 1, 3, 2.
    if (i > 0) band.AddQuad(2 * i - 2, 2 * i - 1, 2 * i + 1, 2 * i);
  }
  return {&band_};
}

void LineRenderer::SetPositionCount(int count) {
  if (count < 0 || count > kMostPositions) throw RangeError("a line cannot have that many positions");
  positions.resize(count);
}

void LineRenderer::Trace(std::vector<Vector3>& points) const {
  for (const Vector3 position : positions) {
    points.push_back(useWorldSpace ? position : transform().TransformPoint(position));
  }
}

void TrailRenderer::OnLateUpdate() {
  const float now = Time().time();
  std::erase_if(marks_, [&](const Mark& mark) { return !(now - mark.time <= time); });
  const Vector3 here = transform().position();
  // A negative distance counts as 0, so a node at rest adds no marks.
  if (emitting && (marks_.empty() || Distance(marks_.back().position, here) > std::max(0.f, minVertexDistance))) {
    marks_.push_back({here, now});
  }
}

void TrailRenderer::Trace(std::vector<Vector3>& points) const {
  // The last mark lags behind the node, so the ribbon is joined to it here, unless that would
  // double a point.
  if (emitting && !marks_.empty() && marks_.back().position != transform().position()) {
    points.push_back(transform().position());
  }
  for (auto mark = marks_.rbegin(); mark != marks_.rend(); ++mark) points.push_back(mark->position);
}

}  // namespace engine
