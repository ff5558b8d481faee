/*
 * Moves a transform at an even pace along a straight-edged or Catmull-Rom path. FollowPath gives
 * Custom a function that builds a Route from the transform's position at that moment and returns
 * another, which sets the position and then the rotation for a given progress. Route reduces both
 * kinds of path to straight pieces with their running lengths.
 */
#include <algorithm>

#include "engine/tween/tweens.h"

namespace engine::tween {
namespace {

constexpr int kFinestResolution = 100;

// Gives `from` at t = 0 and `to` at t = 1; the outer two points only bend the curve between them.
Vector3 CatmullRom(Vector3 before, Vector3 from, Vector3 to, Vector3 after, float t) {
  const Vector3 cubic = (from - to) * 3 + after - before;
  const Vector3 square = before * 2 - from * 5 + to * 4 - after;
  return from + ((cubic * t + square) * t + to - before) * (t / 2);
}

/// The spline through `knots`, as short straight pieces. The last knot of a closed one repeats the first.
std::vector<Vector3> Smoothed(const std::vector<Vector3>& knots, const PathOptions& options) {
  const int last = static_cast<int>(knots.size()) - 1;
  // A closed path wraps round and an open one repeats its end knots. With five knots the last
  // index is 4, so on a closed path knot -1 is knot 3 and knot 5 is knot 1. Route passes at least
  // two knots, so the division is never by zero.
  const auto knot = [&](int i) { return knots[options.closed ? (i + last) % last : Clamp(i, 0, last)]; };
  const int pieces = Clamp(options.resolution, 1, kFinestResolution);

  std::vector<Vector3> points;
  for (int i = 0; i < last; ++i) {
    // A stretch leaves out its own end, which is the first point of the next; the very last knot
    // is added after the loops.
    for (int piece = 0; piece < pieces; ++piece) {
      points.push_back(CatmullRom(knot(i - 1), knot(i), knot(i + 1), knot(i + 2), static_cast<float>(piece) / pieces));
    }
  }
  points.push_back(knots.back());
  return points;
}

/// A line through points, measured so that it can be travelled at an even pace.
class Route {
 public:
  Route(Vector3 start, std::vector<Vector3> waypoints, const PathOptions& options) : points_(std::move(waypoints)) {
    if (points_.empty() || points_.front() != start) points_.insert(points_.begin(), start);
    // A lone point is doubled, so that there is always one piece to travel, if only of length 0.
    if (points_.size() == 1 || (options.closed && points_.back() != start)) points_.push_back(start);
    if (options.type == PathType::CatmullRom) points_ = Smoothed(points_, options);
    for (std::size_t i = 1; i < points_.size(); ++i)
      reach_.push_back(reach_.back() + Distance(points_[i - 1], points_[i]));
  }

  float length() const { return reach_.back(); }
  // The shift that each lap adds to the whole path. It is zero for a closed one.
  Vector3 span() const { return points_.back() - points_.front(); }

  Vector3 PointAt(float fraction) const {
    const float distance = Clamp01(fraction) * length();
    // The search leaves out the first and last entries, so there is a point on both sides even at
    // fractions 0 and 1. With reaches 0, 2 and 5 and a distance of 3, next is 2 and the result
    // lies a third of the way from point 1 to point 2.
    const auto next = std::upper_bound(reach_.begin() + 1, reach_.end() - 1, distance) - reach_.begin();
    return Lerp(points_[next - 1], points_[next], InverseLerp(reach_[next - 1], reach_[next], distance));
  }

 private:
  std::vector<Vector3> points_;
  std::vector<float> reach_{0};  ///< The distance travelled at each point.
};

Quaternion Facing(Vector3 direction, PathMode mode) {
  if (mode == PathMode::Full3D) return Quaternion::LookRotation(direction);
  // In the flat modes a node faces along its x axis; seen from the side it turns round instead of upside down.
  const bool mirrored = mode == PathMode::SideScroller2D && direction.x < 0;
  // Seen from the side, a direction of (-1, 1) gives a slope of 45 degrees and a half turn about
  // y.
  const float slope = std::atan2(direction.y, mirrored ? -direction.x : direction.x) * kRadToDeg;
  return Quaternion::Euler(0, mirrored ? 180 : 0, slope);
}

void Orient(Transform& transform, const Route& route, float t, const PathOptions& options) {
  if (options.mode == PathMode::None || (!options.lookAt && !options.lookAhead)) return;
  Vector3 direction;
  // A point to look at takes precedence over looking ahead.
  if (options.lookAt) {
    direction = *options.lookAt - transform.position();
  } else {
    direction = route.PointAt(t + std::max(*options.lookAhead, 1e-3f)) - route.PointAt(t);
    // The points of a local path are in the parent's space, while the angles set below are not.
    if (options.local && transform.parent()) direction = transform.parent()->TransformDirection(direction);
  }
  // At the end of the path the point ahead is clamped to the same place. There is then no
  // direction, and the rotation stays as it was.
  if (direction == Vector3::Zero()) return;

  Vector3 angles = Facing(direction, options.mode).eulerAngles();
  for (int axis = 0; axis < 3; ++axis) {
    // The shift is done before the &, so the y and z bits must follow kAxisX in turn. A locked
    // axis keeps its present angle.
    if (options.lockRotation & kAxisX << axis) angles[axis] = transform.eulerAngles()[axis];
  }
  transform.SetEulerAngles(angles);
}

}  // namespace

Tween& FollowPath(Transform& transform, std::vector<Vector3> waypoints, float duration, PathOptions options) {
  const Property position = options.local ? LocalPosition(transform) : Position(transform);
  // Both functions hold the transform by reference and the rest by copy, so the transform must
  // still exist whenever they run.
  return Custom(transform, duration, [=, &transform](Tween& tween) {
    const Route route(position.get().xyz(), waypoints, options);
    tween.SetDistance(route.length());
    return [=, &transform](float t, int laps) {
      // The position is set first, because Orient measures the direction to a look-at point from
      // it.
      position.set(Vector4::From(route.PointAt(t) + route.span() * static_cast<float>(laps)));
      Orient(transform, route, t, options);
    };
  });
}

}  // namespace engine::tween
