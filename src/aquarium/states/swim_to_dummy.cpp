/*
 * Takes the dummy's local position as the target anew each frame, so a dummy that moves is
 * followed; without one nothing turns.
 */
#include "aquarium/states/swim_to_dummy.h"

#include "aquarium/fish/a_move_controller.h"

namespace Aquarium::Fish::State {

bool SwimToDummy::OnEnter(const StateParams& /*params*/) {
  Mover().GoalSpeed = _MoveSpeedRange.Current();
  Mover().GoalSpeedAccel = _MoveSpeedAccel;
  return true;
}

bool SwimToDummy::OnMyUpdate() {
  if (!_Dummy) return true;
  SetTarget(_Dummy->transform().localPosition());
  Rotate();
  return true;
}

}  // namespace Aquarium::Fish::State
