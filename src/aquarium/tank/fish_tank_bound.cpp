/*
 * Derives the box's middle and the inside test from limits that already have their margins taken
 * off.
 */
#include "aquarium/tank/fish_tank_bound.h"

namespace Aquarium {

engine::Vector3 FishTankBound::GetCenter() const {
  return {(GetLeft() + GetRight()) / 2, (GetBottom() + GetTop()) / 2, (GetBack() + GetForward()) / 2};
}

// With crossed margins on an axis, no point passes.
bool FishTankBound::IsInBound(engine::Vector3 point) const {
  return GetLeft() <= point.x && point.x <= GetRight() && GetBottom() <= point.y && point.y <= GetTop() &&
         GetBack() <= point.z && point.z <= GetForward();
}

}  // namespace Aquarium
