#pragma once

#include <vector>

#include "aquarium/fish/a_controller.h"
#include "engine/math/vector.h"

namespace Aquarium {
class MyRange;
}

namespace Aquarium::Fish {

/// Picks the fish's next target point in tank space, and keeps the coward and cohesion timers of schooling.
class AAIController : public AController {
 public:
  float _PercentageTargetPosAngle1 = 60;
  float _PercentageTargetPosAngle2 = 25;
  float _PercentageTargetPosAngle3 = 10;
  float _PercentageTargetPosAngle4 = 5;
  bool _NeedBottomMarginByColliderHeight = true;
  bool _NeedFloatingHeightRange = false;
  bool _NeedCheckReturnToBound = false;
  float _SightWeightForCheckReturnToBound = 1.5f;

  bool NeedFloatingHeightRange() const { return _NeedFloatingHeightRange; }
  /// The height band above the tank's bottom that a floating fish keeps to.
  const MyRange& FloatingHeightRange() const;

  /// Writes a new target into the info controller; may turn the fish at once to face it.
  virtual void ChangeTargetPos(float targetPosDistance, float targetPosHeightAngleMax);
  /// The speed factor from the distance to a school leader; 1 without one.
  float GetSpeedWeight() const;
  bool IsCowardMode() const;
  void SetIsCowardMode(bool coward);
  /// Whether another fish of the tank is near.
  bool IsThereBigFish() const;

  void OnMyStart() override;
  void OnMyUpdate() override;
  void OnMyLateUpdate() override {}
};

class NormalAIController final : public AAIController {};

}  // namespace Aquarium::Fish
