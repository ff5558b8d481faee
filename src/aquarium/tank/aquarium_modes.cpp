/*
 * Ties the input controller to the origin mode, switching it on and off with the mode if one is
 * set.
 */
#include "aquarium/tank/aquarium_modes.h"

#include "aquarium/input/aquarium_input_controller.h"

namespace Aquarium {

void AquariumOriginMode::OnMyEnable() {
  if (_AquariumInputController) _AquariumInputController->SetEnabled(true);
}

void AquariumOriginMode::OnMyDisable() {
  if (_AquariumInputController) _AquariumInputController->SetEnabled(false);
}

}  // namespace Aquarium
