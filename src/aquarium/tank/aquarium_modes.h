#pragma once

#include "aquarium/tank/aquarium_mode.h"
#include "aquarium/tank/fish_tank_bound.h"
#include "engine/render/renderer.h"

namespace Aquarium {

class AquariumInputController;

/// The four modes differ only in their type and in what they carry beside their bound.

/// The interactive tank: the only mode that takes the finger.
class AquariumOriginMode final : public AAquariumMode {
 public:
  engine::Ref<Aquarium::AquariumInputController> _AquariumInputController;
  engine::Ref<Aquarium::FishTankBound> _FishTankBound;

  const engine::Ref<Aquarium::AquariumInputController>& AquariumInputController() const {
    return _AquariumInputController;
  }
  const engine::Ref<Aquarium::FishTankBound>& FishTankBound() const { return _FishTankBound; }
  AquariumModeType GetAquariumModeType() const override { return AquariumModeType::Origin; }
  void OnMyEnable() override;
  void OnMyDisable() override;
};

/// The catch basket, drawn into a texture.
class AquariumBasketMode final : public AAquariumMode {
 public:
  engine::Ref<Aquarium::FishTankBound> _FishTankBound;
  engine::Ref<engine::Transform> _FishBasketTrans;
  engine::Ref<engine::Renderer> _FishBasketFrontRenderer;
  engine::Ref<engine::Renderer> _FishBasketBackRenderer;

  const engine::Ref<Aquarium::FishTankBound>& FishTankBound() const { return _FishTankBound; }
  const engine::Ref<engine::Transform>& FishBasketTrans() const { return _FishBasketTrans; }
  const engine::Ref<engine::Renderer>& FishBasketFrontRenderer() const { return _FishBasketFrontRenderer; }
  const engine::Ref<engine::Renderer>& FishBasketBackRenderer() const { return _FishBasketBackRenderer; }
  AquariumModeType GetAquariumModeType() const override { return AquariumModeType::Basket; }
};

/// A school placed in the world.
class AquariumClusterMode final : public AAquariumMode {
 public:
  engine::Ref<Aquarium::FishTankBound> _FishTankBound;

  const engine::Ref<Aquarium::FishTankBound>& FishTankBound() const { return _FishTankBound; }
  AquariumModeType GetAquariumModeType() const override { return AquariumModeType::Cluster; }
};

/// The tank drawn into a texture for a window.
class AquariumUIMode final : public AAquariumMode {
 public:
  engine::Ref<Aquarium::FishTankBound> _FishTankBound;

  const engine::Ref<Aquarium::FishTankBound>& FishTankBound() const { return _FishTankBound; }
  AquariumModeType GetAquariumModeType() const override { return AquariumModeType::UI; }
};

}  // namespace Aquarium
