/*
 * Switches the aquarium between its modes and passes requests about fish and background on to the
 * tank and the nodes. A mode change disables the old mode, hands the new one its param, enables it
 * and gives the tank its bound. A new fish goes from the factory to the tank's fish manager, whose
 * list then serves lookups and removals. Background calls pick their anchor by the current mode,
 * so they do nothing until one is set.
 */
#include "aquarium/tank/aquarium_manager.h"

#include "aquarium/fish/a_fish.h"
#include "aquarium/tank/fish_factory.h"
#include "aquarium/tank/fish_manager.h"
#include "aquarium/tank/fish_tank.h"
#include "engine/core/context.h"
#include "shell/assets/asset_manager.h"

namespace Aquarium {

using engine::Ref;

namespace {

struct Registration {
  Ref<AquariumManager> instance;
};

}  // namespace

Ref<AquariumManager> AquariumManager::Instance() {
  const Registration* registration = engine::FindState<Registration>();
  return registration ? registration->instance : nullptr;
}

void AquariumManager::OnCreate() {
  node().KeepAcrossScenes();
  engine::State<Registration>().instance = this;
}

Ref<FishTankBound> AquariumManager::BoundOf(const AAquariumMode& mode) {
  // The base mode has no bound accessor, so each concrete kind is tried in turn; a further kind
  // would need its own line or yield null. The Aquarium:: prefix is needed because the manager's
  // accessors of the same names hide the mode classes here.
  if (const auto* origin = dynamic_cast<const Aquarium::AquariumOriginMode*>(&mode)) return origin->FishTankBound();
  if (const auto* basket = dynamic_cast<const Aquarium::AquariumBasketMode*>(&mode)) return basket->FishTankBound();
  if (const auto* cluster = dynamic_cast<const Aquarium::AquariumClusterMode*>(&mode)) return cluster->FishTankBound();
  if (const auto* ui = dynamic_cast<const Aquarium::AquariumUIMode*>(&mode)) return ui->FishTankBound();
  return nullptr;
}

Ref<AAquariumMode> AquariumManager::ModeOf(AquariumModeType type) const {
  switch (type) {
    case AquariumModeType::Origin: return _AquariumOriginMode;
    case AquariumModeType::Basket: return _AquariumBasketMode;
    case AquariumModeType::Cluster: return _AquariumClusterMode;
    case AquariumModeType::UI: return _AquariumUIMode;
    case AquariumModeType::None: break;
  }
  return nullptr;
}

void AquariumManager::SetAquariumMode(AquariumModeType type, AAquariumMode::Param param) {
  if (_CurrAquariumMode) {
    if (_CurrAquariumMode->GetAquariumModeType() == type) return;
    _CurrAquariumMode->Disable();
  }
  _PrevAquariumMode = _CurrAquariumMode;

  const Ref<AAquariumMode> mode = ModeOf(type);
  if (!mode) return;
  // The param goes in before the node is activated, so OnSetInfo has run by the time OnMyEnable is
  // called.
  mode->SetInfo(std::move(param));
  mode->Enable();
  const Ref<FishTankBound> bound = BoundOf(*mode);
  if (_FishTank) {
    _FishTank->SetFishTankBound(bound);
    // The fish hang under the manager's node, so moving it carries them all to the new bound.
    // Without a bound it stays where it was.
    if (bound && _FishTank->FishManager())
      _FishTank->FishManager()->transform().SetPosition(bound->transform().position());
  }
  _CurrAquariumMode = mode;
}

void AquariumManager::SetAquariumModeToPrev() {
  if (!_PrevAquariumMode) return;
  // SetAquariumMode overwrites _PrevAquariumMode, so the mode is held here first. Going Origin,
  // Basket and back leaves Basket in that field, and clearing it below makes a second call do
  // nothing instead of toggling.
  const Ref<AAquariumMode> previous = _PrevAquariumMode;
  SetAquariumMode(previous->GetAquariumModeType(), previous->GetParam());
  _PrevAquariumMode = nullptr;
}

void AquariumManager::Disable() {
  if (_CurrAquariumMode) _CurrAquariumMode->Disable();
  // With no current mode left, setting the same type again is not taken for a repeat and enables
  // it anew.
  _CurrAquariumMode = nullptr;
  _PrevAquariumMode = nullptr;
}

Ref<engine::Camera> AquariumManager::MainCamera() const {
  if (_CurrAquariumMode && _CurrAquariumMode->Camera()) return _CurrAquariumMode->Camera();
  return engine::Camera::Main();
}

Ref<Fish::AFish> AquariumManager::AddFish(int fishId, int index, float additiveScaleWeight, bool randomPos) {
  // Checked before the factory runs, so no fish is made without a manager to hold it.
  if (!_FishFactory || !_FishTank || !_FishTank->FishManager()) return nullptr;
  const Ref<Fish::AFish> fish = _FishFactory->MakeFreeSwimFish(fishId, index, additiveScaleWeight);
  if (fish) _FishTank->FishManager()->AddFish(*fish, randomPos);
  return fish;
}

void AquariumManager::RemoveFish(int fishId) {
  if (!_FishTank || !_FishTank->FishManager()) return;
  FishManager& fishes = *_FishTank->FishManager();
  // Fetched before the removal, since afterwards the list no longer holds it.
  const Ref<Fish::AFish> fish = fishes.GetFish(fishId);
  fishes.RemoveFish(fishId);
  if (fish) engine::Destroy(&fish->node());
  fishes.RefreshFishies(false);
}

Ref<Fish::AFish> AquariumManager::GetFish(int fishId) const {
  if (!_FishTank || !_FishTank->FishManager()) return nullptr;
  return _FishTank->FishManager()->GetFish(fishId);
}

engine::Vector3 AquariumManager::GetFishPosition(int fishId) const {
  const Ref<Fish::AFish> fish = GetFish(fishId);
  // A fish standing at the origin gives the same answer as a missing one; ExistFish tells them
  // apart.
  return fish ? fish->transform().position() : engine::Vector3::Zero();
}

void AquariumManager::ClearFishies() {
  if (_FishTank && _FishTank->FishManager()) _FishTank->FishManager()->Clear();
}

void AquariumManager::ClearBackground() {
  if (_BackgroundObject) engine::Destroy(_BackgroundObject);
  _BackgroundObject = nullptr;
}

void AquariumManager::Clear() {
  ClearBackground();
  ClearFishies();
}

Ref<engine::Node> AquariumManager::BackgroundAnchor() const {
  if (!_CurrAquariumMode) return nullptr;
  // Cluster and UI share the origin's anchor; only the basket has its own.
  return _CurrAquariumMode->GetAquariumModeType() == AquariumModeType::Basket ? _BackgroundObjectPosDummyForBasket
                                                                              : _BackgroundObjectPosDummyForOrigin;
}

void AquariumManager::SetBackground(const std::shared_ptr<engine::Texture>& texture) {
  const Ref<engine::Node> anchor = BackgroundAnchor();
  if (!anchor) return;
  const auto renderer = anchor->GetComponentInChildren<engine::MeshRenderer>();
  if (!renderer || !renderer->sharedMaterial()) return;
  renderer->sharedMaterial()->SetTexture(engine::Material::kMainTexture, texture);
}

void AquariumManager::SetBackgroundActive(bool active) {
  if (const Ref<engine::Node> anchor = BackgroundAnchor()) anchor->SetActive(active);
}

void AquariumManager::RefreshFishManager() {
  if (_FishTank && _FishTank->FishManager()) _FishTank->FishManager()->RefreshFishies(false);
}

void AquariumManager::AddFeed(int /*feedId*/, const std::string& avatarName) {
  Core::Asset::AssetManager::Instance().LoadAsset(Core::Asset::AssetType::Avatar_Prefab, avatarName, nullptr, false);
}

}  // namespace Aquarium
