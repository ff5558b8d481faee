#pragma once

#include <cstdint>

#include "engine/math/quaternion.h"

/// The run's one stream of random numbers. The same seed gives the same numbers; a fresh world starts from seed 0.
namespace engine::Random {

void Seed(std::uint64_t seed);

/// In [0, 1].
float Value();
/// Both ends included; they may come in either order.
float Range(float from, float to);
/// `to` is excluded; `from` when the two are equal.
int Range(int from, int to);

Vector2 InsideUnitCircle();
Vector3 InsideUnitSphere();
Vector3 OnUnitSphere();
Quaternion Rotation();

}  // namespace engine::Random
