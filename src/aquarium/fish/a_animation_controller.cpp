#include "aquarium/fish/a_animation_controller.h"

#include <algorithm>

#include "aquarium/fish/a_fish.h"
#include "engine/animation/animator.h"
#include "engine/world/clock.h"

namespace Aquarium::Fish {
namespace {

// Room for the parameters a fish eases at once, so that the lists do not grow in the middle of a swim.
constexpr std::size_t kUsualUnits = 4;

}  // namespace

AAnimationController::AAnimationController() {
  _setFloatUnitPool.reserve(kUsualUnits);
  _setFloatUnitList.reserve(kUsualUnits);
}

void AAnimationController::SetFloat(const std::string& ID, float value, float speed) {
  SetFloatUnit* unit = GetSetFloatUnit(ID);
  if (!unit) {
    if (_setFloatUnitPool.empty()) {
      _setFloatUnitList.emplace_back(ID);
    } else {
      _setFloatUnitList.push_back(std::move(_setFloatUnitPool.back()));
      _setFloatUnitPool.pop_back();
      _setFloatUnitList.back().ID = ID;
    }
    unit = &_setFloatUnitList.back();
  }
  unit->Value = value;
  unit->Speed = speed;
}

AAnimationController::SetFloatUnit* AAnimationController::GetSetFloatUnit(const std::string& ID) {
  const auto found = std::ranges::find(_setFloatUnitList, ID, &SetFloatUnit::ID);
  return found == _setFloatUnitList.end() ? nullptr : &*found;
}

bool AAnimationController::UpdateSetFloatUnit(SetFloatUnit& unit) {
  const engine::Ref<engine::Animator>& animator = fish().Animator();
  // Without an animator there is nothing to ease.
  if (!animator) return false;
  const float current = animator->GetFloat(unit.ID);
  const float step = unit.Speed * engine::Time().deltaTime();
  float next = current;
  if (current < unit.Value) next = std::min(current + step, unit.Value);
  if (current > unit.Value) next = std::max(current - step, unit.Value);
  float smoothed = current * _LowPass + next * (1 - _LowPass);
  // Rounding can hold the filtered value a hair off its target for ever; once it stops moving, it has arrived.
  if (smoothed == current) smoothed = unit.Value;
  animator->SetFloat(unit.ID, smoothed);
  return smoothed != unit.Value;
}

void AAnimationController::OnMyUpdate() {
  for (std::size_t i = _setFloatUnitList.size(); i-- > 0;) {
    if (UpdateSetFloatUnit(_setFloatUnitList[i])) continue;
    _setFloatUnitPool.push_back(std::move(_setFloatUnitList[i]));
    _setFloatUnitList.erase(_setFloatUnitList.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

}  // namespace Aquarium::Fish
