/*
 * Gives widgets their rectangles and converts points between the world, the screen and a
 * rectangle's own plane. Without a camera, screen and world coordinates are taken to be the same.
 * ContainsScreenPoint rests on ScreenToLocal, and so misses whenever that finds no point.
 */
#include "engine/widgets/widget.h"

#include "engine/render/camera.h"

namespace engine {

// Although const, this changes the node when its transform is not yet a UiRect.
UiRect& Widget::rect() const {
  auto* rect = dynamic_cast<UiRect*>(&transform());
  return rect ? *rect : node().AddComponent<UiRect>();
}

Node& CreateWidgetNode(std::string name, Node& parent) {
  Node& node = Node::Create(std::move(name));
  node.SetLayer(parent.layer());
  UiRect& rect = node.AddComponent<UiRect>();
  node.SetParent(parent, Keep::LocalPose);
  rect.SetAnchoredPosition3D({});
  return node;
}

void FillParent(UiRect& rect) {
  rect.SetAnchorMin(Vector2::Zero());
  rect.SetAnchorMax(Vector2::One());
  rect.SetSizeDelta({});
  rect.SetAnchoredPosition({});
}

Vector2 WorldToScreen(Vector3 point, const Ref<Camera>& camera) {
  return (camera ? camera->WorldToScreenPoint(point) : point).xy();
}

std::optional<Vector2> ScreenToLocal(const Transform& space, Vector2 screenPoint, const Ref<Camera>& camera) {
  const Vector3 origin = space.position();
  const Ray ray =
      camera ? camera->ScreenPointToRay(screenPoint) : Ray{Vector3::From(screenPoint, origin.z), Vector3::Forward()};
  const Vector3 normal = space.forward();
  const float slope = Dot(ray.direction, normal);
  // The ray runs along the plane, and the division below would blow up.
  if (std::abs(slope) < kVectorEpsilon) return std::nullopt;
  const float distance = Dot(origin - ray.origin, normal) / slope;
  // Without a camera the ray starts at the depth of the origin, so a tilted plane may well be met
  // at a negative distance.
  if (camera && distance < 0) return std::nullopt;
  return space.InverseTransformPoint(ray.PointAt(distance)).xy();
}

bool ContainsScreenPoint(const UiRect& rect, Vector2 screenPoint, const Ref<Camera>& camera) {
  const auto local = ScreenToLocal(rect, screenPoint, camera);
  if (!local || !rect.rect().Contains(*local)) return false;
  // Every point maps to the pivot of something that has been scaled to nothing.
  const Vector3 scale = rect.lossyScale();
  return scale.x != 0 && scale.y != 0;
}

// The result's sides stay along the axes: a unit square turned by 45 degrees about z gives one of
// about 1.41 by 1.41.
Rect TransformRect(const Matrix4& matrix, Rect rect) {
  const Bounds bounds = Bounds{Vector3::From(rect.center()), Vector3::From(rect.size())}.Transformed(matrix);
  return Rect::FromCorners(bounds.min().xy(), bounds.max().xy());
}

}  // namespace engine
