/*
 * Switches a mode's node on or off before calling its hook, and stores a param before announcing
 * it.
 */
#include "aquarium/tank/aquarium_mode.h"

#include "engine/world/node.h"

namespace Aquarium {

void AAquariumMode::Enable() {
  node().SetActive(true);
  OnMyEnable();
}

void AAquariumMode::Disable() {
  node().SetActive(false);
  OnMyDisable();
}

void AAquariumMode::SetInfo(Param param) {
  _Param = std::move(param);
  OnSetInfo(_Param);
}

}  // namespace Aquarium
