#pragma once

#include "aquarium/tank/aquarium_manager.h"
#include "aquarium/tank/fish_tank.h"

namespace Tankora {

/// Names a scene's aquarium and tank for its authors; the code reads neither.
class TankoraScene : public engine::Component {
 public:
  engine::Ref<Aquarium::AquariumManager> AquariumManager;
  engine::Ref<Aquarium::FishTank> FishTank;
};

}  // namespace Tankora
