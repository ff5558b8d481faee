#pragma once

#include "aquarium/tank/fish_tank_bound.h"

namespace Aquarium {

class FishManager;

/// The aquarium's one tank: the bound of the current mode and the manager of the fish that swim in it.
class FishTank : public engine::Component {
 public:
  /// Rewritten on every switch of mode.
  engine::Ref<Aquarium::FishTankBound> _FishTankBound;
  engine::Ref<Aquarium::FishManager> _FishManager;
  engine::Ref<engine::Node> _ShadowScreen;
  bool _UseShadow = false;

  const engine::Ref<Aquarium::FishTankBound>& FishTankBound() const { return _FishTankBound; }
  void SetFishTankBound(const engine::Ref<Aquarium::FishTankBound>& bound) { _FishTankBound = bound; }
  const engine::Ref<Aquarium::FishManager>& FishManager() const { return _FishManager; }
  const engine::Ref<engine::Node>& ShadowScreen() const { return _ShadowScreen; }
  bool UseShadow() const { return _UseShadow; }
  /// The tank's own node, the frame that the movers turn headings into.
  engine::Transform& Transform() const { return transform(); }
};

}  // namespace Aquarium
