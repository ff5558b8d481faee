#pragma once

#include "aquarium/fish/a_move_controller.h"

namespace Aquarium::Fish {

/// Swims at its speed, which eases toward the goal speed.
class NormalMoveController final : public AMoveController {
 public:
  float _Speed = 0;

  void OnMyUpdate() override;
  void OnSetSpeed(float speed) override { _Speed = speed; }
  void OnAddForce(float force) override;
  float OnGetSpeed() const override { return _Speed; }
};

}  // namespace Aquarium::Fish
