/*
 * Eases the speed first and moves second, so each frame's step already uses the eased speed.
 */
#include "aquarium/fish/normal_move_controller.h"

#include "engine/world/clock.h"

namespace Aquarium::Fish {

void NormalMoveController::OnMyUpdate() {
  AMoveController::OnMyUpdate();
  DrawToGoalSpeed();
  Move(_Speed);
}

void NormalMoveController::OnAddForce(float force) { _Speed += force * engine::Time().deltaTime(); }

}  // namespace Aquarium::Fish
