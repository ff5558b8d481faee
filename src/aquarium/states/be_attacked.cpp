#include "aquarium/states/be_attacked.h"

#include "aquarium/fish/a_body_controller.h"
#include "aquarium/fish/a_fish.h"
#include "aquarium/fish/a_move_controller.h"

namespace Aquarium::Fish::State {

bool BeAttacked::OnEnter(const StateParams& params) {
  _Param = FirstParam<Param>(params);
  if (_Param) Mover().SetSpeedWeight(_Param->SpeedWeight, _Param->SpeedWeightDecelDuration);
  // An attacker that is gone leaves no direction to flee in: the fish dashes along its heading.
  const bool attacker = _Param && _Param->Attacker;
  Start(attacker ? _Param->Attacker->BodyController().GetLocalPosition() : Position());
  return true;
}

void BeAttacked::BeforeFrame() { SetTarget(SwimBoxClamp(Position() + _TargetVector)); }

}  // namespace Aquarium::Fish::State
