#pragma once

#include "aquarium/fish/a_move_controller.h"

namespace Aquarium::Fish {

/// Swims at a speed that forces raise and a drag wears away; it ignores the goal speed.
class PhysicsMoveController final : public AMoveController {
 public:
  float _Speed = 0;
  float _Drag = 0.01f;

  void OnMyUpdate() override;
  void OnSetSpeed(float speed) override { _Speed = speed; }
  void OnAddForce(float force) override;
  float OnGetSpeed() const override { return _Speed; }
};

}  // namespace Aquarium::Fish
