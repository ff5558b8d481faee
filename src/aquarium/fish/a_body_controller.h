#pragma once

#include "aquarium/fish/a_controller.h"
#include "engine/math/vector.h"

namespace Aquarium::Fish {

/// The fish's body point, which is the origin of the fish's node, in world and in tank space (the frame of the
/// fish's parent, the tank's fish manager).
class ABodyController : public AController {
 public:
  engine::Vector3 GetPosition() const;
  engine::Vector3 GetLocalPosition() const;
  /// Moves the node so that the body point lands on `position` in tank space.
  void SetLocalPosition(engine::Vector3 position);
  void SetPosition(engine::Vector3 position);
  /// Adds `step` to the node's local position. A failure leaves the fish where it was for this frame.
  void AddLocalPosition(engine::Vector3 step);

  void OnInit() override {}
};

class NormalBodyController final : public ABodyController {};

}  // namespace Aquarium::Fish
