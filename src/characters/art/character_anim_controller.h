#pragma once

#include "engine/animation/animator.h"
#include "engine/world/node.h"

namespace Avatar {

/// Switches the animator on its node between standing and running, through the parameter "IsMove".
class CharacterAnimController : public engine::Component {
 public:
  enum class AnimState { Stand = 1, Run = 2 };

  /// Leaves the remembered state as it is.
  void SetRun() { SetMoving(true); }
  void ChangeState() { ChangeState(_curAnimState == AnimState::Stand ? AnimState::Run : AnimState::Stand); }
  void ChangeState(AnimState state) {
    if (std::exchange(_curAnimState, state) != state) SetMoving(state == AnimState::Run);
  }

 private:
  void SetMoving(bool moving) const {
    if (const auto animator = node().GetComponent<engine::Animator>()) animator->SetBool("IsMove", moving);
  }

  AnimState _curAnimState = AnimState::Stand;
};

}  // namespace Avatar
