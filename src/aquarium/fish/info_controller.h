#pragma once

#include "aquarium/fish/a_controller.h"
#include "engine/math/vector.h"

namespace Aquarium::Fish {

/// Holds the point in tank space that the fish steers toward.
class InfoController : public AController {
 public:
  engine::Vector3 _TargetPos;

  engine::Vector3 TargetPos() const { return _TargetPos; }
  void SetTargetPos(engine::Vector3 target) { _TargetPos = target; }
};

}  // namespace Aquarium::Fish
