#pragma once

#include "engine/animation/animator.h"
#include "engine/world/component.h"

namespace Fishing::Guide {

/// Receives the guide animation's events, which switch the guide fish between swimming, jumping and resting.
class FishingFightGuideEvent : public engine::Component {
 public:
  engine::Ref<engine::Animator> _FishAnimator;

  void FishSwim() { Play("Swim"); }
  void FishJump() { Play("Jump"); }
  void FishIdle() { Play("Idle"); }

 private:
  void Play(const char* state) {
    if (_FishAnimator) _FishAnimator->Play(state);
  }
};

}  // namespace Fishing::Guide
