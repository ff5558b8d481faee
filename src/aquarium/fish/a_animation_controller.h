#pragma once

#include <string>
#include <vector>

#include "aquarium/fish/a_controller.h"

namespace Aquarium::Fish {

/// Eases animator float parameters toward targets over several frames, through a low-pass filter.
class AAnimationController : public AController {
 public:
  /// One parameter on its way to a value, at `Speed` units per second.
  struct SetFloatUnit {
    SetFloatUnit() = default;
    explicit SetFloatUnit(std::string id) : ID(std::move(id)) {}
    SetFloatUnit(std::string id, float value, float speed) : ID(std::move(id)), Value(value), Speed(speed) {}

    std::string ID;
    float Value = 0;
    float Speed = 0;
  };

  AAnimationController();

  float _LowPass = 0.8f;

  /// A later call for the same parameter replaces its target and speed.
  void SetFloat(const std::string& ID, float value, float speed);
  /// The active unit of that parameter, or none.
  SetFloatUnit* GetSetFloatUnit(const std::string& ID);
  /// One frame of easing; whether the unit still has some way to go.
  bool UpdateSetFloatUnit(SetFloatUnit& unit);

  void OnMyUpdate() override;

  /// The units in motion, for inspection.
  const std::vector<SetFloatUnit>& activeUnits() const { return _setFloatUnitList; }
  std::size_t pooledUnitCount() const { return _setFloatUnitPool.size(); }

 private:
  // Finished units go back to the pool, so steady easing allocates nothing.
  std::vector<SetFloatUnit> _setFloatUnitPool;
  std::vector<SetFloatUnit> _setFloatUnitList;
};

class NormalAnimationController final : public AAnimationController {};

}  // namespace Aquarium::Fish
