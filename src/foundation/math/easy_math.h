#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/math/shapes.h"

namespace GameBase::MathExt::EasyMath {

/// `-dir`, shrinking to nothing while it turns three quarters round the vertical as `value` goes from 0 to 1. It
/// turns the positive way when `rollDir` is 1.
engine::Vector3 rollingY(engine::Vector3 dir, float value, int rollDir);

// Little-endian. Bytes past the end read as 0; a negative position throws a RangeError.
std::uint16_t BytesToUInt16(std::string_view data, int startPos);
std::uint32_t BytesToUInt32(std::string_view data, int startPos);

/// The smallest that is not below `value`, or all bits set when there is none.
std::uint32_t NextPowerOf2(std::uint32_t value);
/// "[ff]text[-]".
std::string DecodeUInt32ToString(std::string_view str, int colorValue);
/// The size of `v` when that is within `standard`; otherwise how far it falls short of the next multiple. 1 when
/// `standard` is not positive.
float UnilateralCloseTo(float standard, float v);

/// The direction on the ground, as (x, z), for a stick that points right at 0 degrees and ahead of the main camera
/// at 90. Nothing without that camera.
std::optional<engine::Vector2> JoystickDegreeToDirection(int degree);
/// The direction from one point to the other in the main camera's viewport. Up without that camera.
engine::Vector2 WorldPosToScreenDegree(engine::Vector3 worldStartPos, engine::Vector3 worldTargetPos);
/// The same, with both points first kept within the middle three fifths of the viewport.
engine::Vector2 WorldPosToScreenDegree_Limited(engine::Vector3 worldStartPos, engine::Vector3 worldTargetPos);

// A ray's direction has length 1.
float Distance(engine::Vector3 pointPos, const engine::Ray& ray);
/// The foot of the perpendicular; nothing for a point behind the origin.
std::optional<engine::Vector3> CrossPoint(engine::Vector3 pointPos, const engine::Ray& ray);
/// The first of the nearest. Without points, the ray's origin and the largest float.
engine::Vector3 GetNearestNodeFromRay(std::span<const engine::Vector3> points, const engine::Ray& ray,
                                      float& minDistance);
/// Exactly, without any tolerance.
bool CheckPointsInLine(engine::Vector3 point0, engine::Vector3 point1, engine::Vector3 point2);

}  // namespace GameBase::MathExt::EasyMath
