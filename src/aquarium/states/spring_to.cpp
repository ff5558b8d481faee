#include "aquarium/states/spring_to.h"

namespace Aquarium::Fish::State {

bool SpringTo::OnEnter(const StateParams& params) {
  _Param = FirstParam<Param>(params);
  // With no point to flee from, the way out has no direction and the fish dashes along its heading.
  Start(_Param ? _Param->From : Position());
  return true;
}

}  // namespace Aquarium::Fish::State
