/*
 * Turns world points, stick angles, rays and raw bytes into small plain values and keeps no state.
 * The functions that depend on the view ask for the main camera on each call, so their results
 * follow it as it moves. The ray functions build on one another: the nearest-point search measures
 * with Distance, which takes its foot from CrossPoint.
 */
#include "foundation/math/easy_math.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/render/camera.h"
#include "foundation/math/math_lib.h"

namespace GameBase::MathExt::EasyMath {
namespace {

using engine::Camera;
using engine::Ray;
using engine::Vector2;
using engine::Vector3;

Vector2 ViewportDirection(Vector3 from, Vector3 to, float low, float high) {
  const engine::Ref<Camera> camera = Camera::Main();
  if (!camera) return Vector2::Up();
  const auto project = [&](Vector3 world) {
    const Vector3 point = camera->WorldToViewportPoint(world);
    // Each end is clamped by itself before the subtraction, which can bend the direction: with
    // limits 0.2 and 0.8, going from (0.5, 0.5) to (1.4, 0.8) gives the difference (0.3, 0.3), not
    // (0.9, 0.3).
    return Vector2{engine::Clamp(point.x, low, high), engine::Clamp(point.y, low, high)};
  };
  return (project(to) - project(from)).normalized();
}

}  // namespace

Vector3 rollingY(Vector3 dir, float value, int rollDir) {
  return engine::Quaternion::AngleAxis(value * (rollDir == 1 ? 270 : -270), Vector3::Up()) * (-dir * (1 - value));
}

std::uint16_t BytesToUInt16(std::string_view data, int startPos) {
  // The low half of the 32-bit value is the first two bytes, because the lowest byte comes first.
  return static_cast<std::uint16_t>(BytesToUInt32(data, startPos));
}

std::uint32_t BytesToUInt32(std::string_view data, int startPos) {
  if (startPos < 0) engine::ThrowBadIndex(startPos, data.size());
  // `substr` throws for a start past the end, so the start is first held to the size; the slice is
  // then empty and the value 0.
  const std::string_view bytes = data.substr(std::min<std::size_t>(startPos, data.size()), 4);
  std::uint32_t value = 0;
  // Without the unsigned cast, a byte of 0x80 or more could spread its sign over the higher bytes.
  for (std::size_t i = 0; i < bytes.size(); ++i) value |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << 8 * i;
  return value;
}

std::uint32_t NextPowerOf2(std::uint32_t value) {
  const std::uint32_t power = MathLib::Right_PowerOf2(value);
  return power == 0 ? UINT32_MAX : power;
}

std::string DecodeUInt32ToString(std::string_view str, int colorValue) {
  return fmt::format("[{:x}]{}[-]", static_cast<unsigned>(colorValue), str);
}

float UnilateralCloseTo(float standard, float v) {
  if (standard <= 0) return 1;
  if (std::abs(v) <= standard) return std::abs(v);
  // With `standard` 10, -23 leaves 3 and gives 7, while 20 leaves nothing and gives 0.
  const float rest = std::fmod(std::abs(v), standard);
  return rest == 0 ? 0 : standard - rest;
}

std::optional<Vector2> JoystickDegreeToDirection(int degree) {
  const engine::Ref<Camera> camera = Camera::Main();
  if (!camera) return std::nullopt;
  // Camera space looks along -z, so the negated angle turns 90 degrees into (0, 0, -1), straight
  // ahead.
  const float angle = -static_cast<float>(degree) * engine::kDegToRad;
  const float yaw =
      MathLib::CalculateYaw(camera->cameraToWorld().MultiplyVector({std::cos(angle), 0, std::sin(angle)}));
  return Vector2{std::sin(yaw), std::cos(yaw)};
}

Vector2 WorldPosToScreenDegree(Vector3 worldStartPos, Vector3 worldTargetPos) {
  return ViewportDirection(worldStartPos, worldTargetPos, -engine::kInfinity, engine::kInfinity);
}

Vector2 WorldPosToScreenDegree_Limited(Vector3 worldStartPos, Vector3 worldTargetPos) {
  return ViewportDirection(worldStartPos, worldTargetPos, 0.2f, 0.8f);
}

float Distance(Vector3 pointPos, const Ray& ray) {
  // A point behind the ray has no foot on it and is measured to the origin instead.
  return (pointPos - CrossPoint(pointPos, ray).value_or(ray.origin)).magnitude();
}

std::optional<Vector3> CrossPoint(Vector3 pointPos, const Ray& ray) {
  // This is a distance along the ray only because the direction has length 1.
  const float along = Dot(pointPos - ray.origin, ray.direction);
  return along >= 0 ? std::optional(ray.PointAt(along)) : std::nullopt;
}

Vector3 GetNearestNodeFromRay(std::span<const Vector3> points, const Ray& ray, float& minDistance) {
  Vector3 nearest = ray.origin;
  minDistance = std::numeric_limits<float>::max();
  for (const Vector3 point : points) {
    if (const float distance = Distance(point, ray); distance < minDistance) {
      minDistance = distance;
      nearest = point;
    }
  }
  return nearest;
}

bool CheckPointsInLine(Vector3 point0, Vector3 point1, Vector3 point2) {
  // The cross product of parallel vectors is zero. It is also zero when `point1` equals either of
  // the others, so such points count as in line.
  const Vector3 normal = Cross(point2 - point1, point0 - point1);
  return normal.x == 0 && normal.y == 0 && normal.z == 0;
}

}  // namespace GameBase::MathExt::EasyMath
