/*
 * Converts the pointer into the node's local space and tests it against the collider's points;
 * without a collider or rect the image takes no pointer.
 */
#include "ui/widgets/polygon_image.h"

#include "engine/widgets/widget.h"
#include "ui/widgets/position_trans.h"

using namespace engine;

bool ContainsPoint(const std::vector<Vector2>& polygon, Vector2 p) {
  bool inside = false;
  // `j` trails `i` and starts at the last point, so the closing edge is tested too; an empty
  // polygon skips the loop.
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Vector2 a = polygon[i], b = polygon[j];
    // Each edge includes its lower end and excludes its upper one, so level edges drop out and the
    // division below cannot be by zero.
    const bool spans = (a.y <= p.y && p.y < b.y) || (b.y <= p.y && p.y < a.y);
    if (spans && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

void PolygonImage::OnCreate() { collider = &node().GetOrAddComponent<PolygonCollider>(); }

bool PolygonImage::IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& eventCamera) {
  if (!collider || !node().rect()) return false;
  if (eventCamera) {
    const Vector3 local = PositionTrans::ScreenToLocalForUI(screenPoint, *node().rect(), eventCamera);
    return ContainsPoint(collider->points, local.xy());
  }
  // An overlay canvas has no camera to convert through: its units are the screen's.
  const std::optional<Vector2> local = ScreenToLocal(transform(), screenPoint, eventCamera);
  return local && ContainsPoint(collider->points, *local);
}
