#pragma once

#include "engine/math/quaternion.h"

// The turning formulas of the fish's movers and states, on plain values in tank space. Every turn toward a target
// divides by the distance to it; a fish that stands on its target does not turn, rather than turning by NaN.
namespace Aquarium::Fish {

/// The rotation that turns +z onto `direction` with +y kept up; the identity for a zero direction.
engine::Quaternion Look(engine::Vector3 direction);
/// The angle in degrees, 0 to 180, between `rotation` and the look from `position` toward `target`.
float HeadingError(engine::Quaternion rotation, engine::Vector3 position, engine::Vector3 target);
/// The yaw in degrees of the rotation's forward axis, projected onto the horizontal plane.
float HeadingYaw(engine::Quaternion rotation);
/// The mover's turn: toward the target by at most error ÷ distance × weight × dt degrees.
engine::Quaternion TurnToward(engine::Quaternion rotation, engine::Vector3 position, engine::Vector3 target,
                              float weight, float dt);
/// The cruise turn: the slerp toward the target by (error ÷ distance ÷ weight) × dt, limited to [0, 1].
engine::Quaternion CruiseTurn(engine::Quaternion rotation, engine::Vector3 position, engine::Vector3 target,
                              float weight, float dt);
/// The animator's "InstantTurnDirection" for a turn from `current` to `direction`: in [-1, 1), positive toward a
/// larger yaw, -1 for a target straight behind.
float InstantTurnDirection(engine::Quaternion direction, engine::Quaternion current);

}  // namespace Aquarium::Fish
