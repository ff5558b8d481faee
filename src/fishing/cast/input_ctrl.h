#pragma once

#include <optional>
#include <vector>

#include "engine/math/vector.h"
#include "engine/world/component.h"
#include "engine/world/transform.h"

namespace Fishing {

class FishingObject;

/// The view's touch input. In Idle the scripts' joystick turns the aim; in the catch show a touch on the landed
/// fish makes it swing, and dragging spins it.
class InputCtrl final : public engine::Component {
 public:
  engine::Ref<Fishing::FishingObject> _FishingObject;
  std::vector<engine::Ref<engine::Transform>> _IdleRotateTrans;

  /// Each frame, from the view root once its parts have updated.
  void UpdateInput();
  void OnIdleTouch() {}
  /// The aim points away from the stick, as a catapult does.
  void OnIdleTouch(engine::Vector3 joystickPos);
  void OnShowTouch();

  /// The first touch of this frame in the catch show, if there is one.
  std::optional<engine::Vector2> TouchPos() const { return _TouchPos; }

 private:
  /// Swings the fish under a new touch; does nothing when it swings already.
  void TouchFish(engine::Vector2 screenPosition);

  std::optional<engine::Vector2> _TouchPos;
};

}  // namespace Fishing
