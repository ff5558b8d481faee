/*
 * Sorts each frame of the primary button into a press, a hold, a release or idleness, and passes
 * it to the state controllers of the tank's fish. _IsButtonDown links the frames: a press outside
 * the UI sets it, and holds and releases are ignored without it. The time held then tells a click
 * from a hold. Fish close to the finger get an extra input, to follow or to spring, before the
 * plain one that goes to all of them.
 */
#include "aquarium/input/aquarium_input_controller.h"

#include "aquarium/fish/a_body_controller.h"
#include "aquarium/fish/a_fish.h"
#include "aquarium/states/a_state.h"
#include "aquarium/states/a_state_controller.h"
#include "aquarium/tank/fish_manager.h"
#include "aquarium/tank/fish_tank.h"
#include "aquarium/tank/percentage.h"
#include "engine/core/context.h"
#include "engine/input/input.h"
#include "engine/world/clock.h"
#include "scene/input/camera_pick.h"

namespace Aquarium {

using engine::MouseButton;
using engine::Ref;
using engine::Vector3;
using Fish::AFish;
using Fish::State::StateType;

namespace {

// Null stands for a missing tank or fish manager; the senders then have no fish to tell.
FishArray FishiesOf(const Ref<FishTank>& tank) {
  if (!tank || !tank->FishManager()) return nullptr;
  return tank->FishManager()->GetFishies();
}

bool IsFollowingFinger(const AFish& fish) {
  const auto state = fish.StateController().GetCurrState();
  return state && state->GetStateType() == StateType::FollowFinger;
}

}  // namespace

void AquariumInputController::OnUpdate() {
  const engine::Input& input = engine::State<engine::Input>();
  const Vector3 pointer = Vector3::From(input.mousePosition());
  if (input.WentDown(MouseButton::Primary)) {
    // A press over the UI also ends whatever a click left tracked, so that nothing of it reaches the fish.
    if (Game::CameraX::CameraPick::IsPointerOverUIObject(pointer.x, pointer.y)) {
      _IsButtonDown = false;
      return;
    }
    _IsButtonDown = true;
    _MouseButtonElapsedTime = 0;
    SendButtonDown(pointer);
  } else if (input.IsHeld(MouseButton::Primary)) {
    if (!_IsButtonDown) return;
    _MouseButtonElapsedTime += engine::Time().deltaTime();
    // With the threshold at 0.2, a press of 0.15 s sends no stay and ends as a click, while one of
    // 0.3 s sends stays and then an up.
    if (_MouseButtonElapsedTime > _ClickThresholdTime) SendButtonStay(pointer);
  } else if (input.WentUp(MouseButton::Primary)) {
    if (!_IsButtonDown) return;
    if (_MouseButtonElapsedTime > _ClickThresholdTime) {
      SendButtonUp(pointer);
    } else {
      SendClick(pointer);
    }
  } else {
    // SendClick leaves the flag set, so the first idle frame after a click clears it here.
    _IsButtonDown = false;
  }
}

// Needs _Camera; both callers return early without one.
float AquariumInputController::FingerDistance(const AFish& fish, Vector3 pointer) const {
  const Vector3 body = fish.BodyController().GetPosition();
  // The depth is a plain z difference, which fits a camera looking along z: a camera at z -10 and
  // a body at z 2 give 12.
  const float depth = body.z - _Camera->transform().position().z;
  const Vector3 finger = _Camera->ScreenToWorldPoint({pointer.x, pointer.y, depth});
  return engine::Distance(body, Vector3{finger.x, finger.y, body.z});
}

void AquariumInputController::SendButtonDown(Vector3 pointer) {
  const FishArray fishies = FishiesOf(_FishTank);
  if (!fishies) return;
  for (const Ref<AFish>& fish : *fishies) {
    if (fish) fish->StateController().InputMouseButtonDown(pointer, _Camera);
  }
}

void AquariumInputController::SendButtonStay(Vector3 pointer) {
  const FishArray fishies = FishiesOf(_FishTank);
  if (!fishies || !_Camera) return;
  // Counted before any fish is told to follow, so all fish get the same number in this pass, and
  // those that start now count from the next one.
  int following = 0;
  for (const Ref<AFish>& fish : *fishies) {
    if (fish && IsFollowingFinger(*fish)) ++following;
  }
  for (const Ref<AFish>& fish : *fishies) {
    if (fish && FingerDistance(*fish, pointer) <= _FollowFingerDistanceMax) {
      fish->StateController().InputFollowFinger(pointer, _Camera, following);
    }
  }
  // Distance does not matter here, so a follower that has fallen behind the finger still gets the
  // pointer.
  for (const Ref<AFish>& fish : *fishies) {
    if (fish) fish->StateController().InputMouseButtonStay(pointer, _Camera, following);
  }
}

void AquariumInputController::SendButtonUp(Vector3 pointer) {
  if (const FishArray fishies = FishiesOf(_FishTank)) {
    for (const Ref<AFish>& fish : *fishies) {
      if (fish) fish->StateController().InputMouseButtonUp(pointer, _Camera);
    }
  }
  _IsButtonDown = false;
}

void AquariumInputController::SendClick(Vector3 pointer) {
  const FishArray fishies = FishiesOf(_FishTank);
  if (!fishies || !_Camera) return;
  for (const Ref<AFish>& fish : *fishies) {
    if (!fish || FingerDistance(*fish, pointer) > _SpringByFingerDistanceMax) continue;
    // The draw is made anew for each near fish, so one click can send neighbours different ways.
    // The order of the two adds fixes the case numbers below.
    Percentage::Init();
    Percentage::AddPercentage(_PercentageSpringAtClick);
    Percentage::AddPercentage(_PercentageSpringToAtClick);
    switch (Percentage::GetRandomIndex()) {
      case 0: fish->StateController().InputSpringByFinger(pointer, _Camera); break;
      case 1: fish->StateController().InputSpringToByFinger(pointer, _Camera); break;
      default: break;
    }
  }
  for (const Ref<AFish>& fish : *fishies) {
    if (fish) fish->StateController().InputMouseButtonClick(pointer, _Camera);
  }
}

}  // namespace Aquarium
