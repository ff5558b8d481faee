/*
 * Moves first and applies drag second, so a frame's drag slows the next step.
 */
#include "aquarium/fish/physics_move_controller.h"

#include <algorithm>

#include "engine/world/clock.h"

namespace Aquarium::Fish {

void PhysicsMoveController::OnMyUpdate() {
  AMoveController::OnMyUpdate();
  Move(OnGetSpeed());
  // Stops at zero when drag × dt exceeds 1.
  _Speed = std::max(0.f, _Speed - _Speed * _Drag * engine::Time().deltaTime());
}

void PhysicsMoveController::OnAddForce(float force) { _Speed += force * engine::Time().deltaTime(); }

}  // namespace Aquarium::Fish
