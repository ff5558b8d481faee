/*
 * Works out the matrices and pixel rectangles through which a picture is drawn.
 */
#include "engine/render/view.h"

#include "engine/world/clock.h"

namespace engine {

Matrix4 WorldToView(Vector3 position, Quaternion rotation) {
  const Quaternion back = rotation.inverse();
  // TRS turns before it moves, so the position must be turned back as well. The scaling then flips
  // z: a point 5 units ahead of the eye lands at z = -5.
  return Matrix4::Scaling({1, 1, -1}) * Matrix4::TRS(back * -position, back, Vector3::One());
}

Matrix4 Lens::projection() const {
  if (!orthographic) return Matrix4::Perspective(fieldOfView, aspect, nearPlane, farPlane);
  const float halfWidth = orthographicSize * aspect;
  return Matrix4::Orthographic(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearPlane, farPlane);
}

PixelArea PixelArea::Of(Rect rect) {
  constexpr int kFar = 1 << 24;
  // The edges are rounded, not the width, so adjoining areas share an edge: x = 0.4 with width 1.2
  // gives edges 0 and 2. The clamp keeps their difference within an int.
  const auto whole = [](float edge) { return Clamp(RoundToInt(edge), -kFar, kFar); };
  const int x = whole(rect.x), y = whole(rect.y);
  return {x, y, whole(rect.xMax()) - x, whole(rect.yMax()) - y};
}

bool PixelArea::LiesInside(const Texture& texture) const {
  // Subtracting x avoids the overflow that x + width could reach.
  return x >= 0 && y >= 0 && width >= 0 && height >= 0 && width <= texture.width() - x &&
         height <= texture.height() - y;
}

View View::Flat(RenderTexture& target, Rect area) {
  View view{Kind::Flat, &target, PixelArea::Of(target)};
  Matrix4 projection = Matrix4::Orthographic(area.x, area.xMax(), area.y, area.yMax(), -1, 1);
  // With this row zero, clip z is 0 at any depth, so nothing is cut off for its z.
  projection.SetRow(2, {});
  view.Look(Matrix4::Identity(), projection);
  return view;
}

void View::Look(const Matrix4& worldToView, const Matrix4& projection) {
  uniforms.worldToView = worldToView;
  uniforms.worldToClip = projection * worldToView;
  uniforms.clipToView = projection.inverse();
  uniforms.eyePosition = worldToView.inverse().columns[3].xyz();
  uniforms.targetSize = target ? target->size() : Vector2::One();
  uniforms.time = Time().time();
}

}  // namespace engine
