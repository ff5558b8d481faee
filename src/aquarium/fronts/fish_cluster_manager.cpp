/*
 * Places a school of fish in the world by moving the aquarium's root and the boundaries of its
 * tank. InitFishCluster must come first, since the other calls do nothing while detached. AddFish
 * runs its placing step as soon as the fish is in the tank, so the bound should be set before fish
 * are added.
 */
#include "aquarium/fronts/fish_cluster_manager.h"

#include "aquarium/fish/a_body_controller.h"
#include "aquarium/fish/a_fish.h"
#include "aquarium/tank/fish_manager.h"
#include "aquarium/tank/fish_tank.h"

using Aquarium::AquariumModeType;
using engine::Vector3;

void FishClusterManager::InitFishCluster() { Attach(AquariumModeType::Cluster); }

void FishClusterManager::DisposeFishCluster() {
  if (!IsAttached()) return;
  // Needs the attachment, so it precedes the exchange; a school hidden earlier would otherwise
  // leave the fish node inactive.
  ShowFishCluster();
  const auto manager = std::exchange(_AquariumManager, nullptr);
  manager->ClearFishies();
  manager->Disable();
}

void FishClusterManager::SetFishClusterBound(float left, float right, float forward, float back, float bottom,
                                             float top) {
  if (!IsAttached() || !_AquariumManager->FishTank()) return;
  const auto& bound = _AquariumManager->FishTank()->FishTankBound();
  if (!bound) return;
  bound->_Left->SetLocalPosition({left, 0, 0});
  bound->_Right->SetLocalPosition({right, 0, 0});
  bound->_Forward->SetLocalPosition({0, 0, forward});
  bound->_Back->SetLocalPosition({0, 0, back});
  bound->_Bottom->SetLocalPosition({0, bottom, 0});
  bound->_Top->SetLocalPosition({0, top, 0});
}

void FishClusterManager::SetFishClusterPosition(Vector3 position) {
  // A y of 5 puts the root at 4.2.
  if (IsAttached()) _AquariumManager->transform().SetPosition(position - Vector3{0, 0.8f, 0});
}

void FishClusterManager::SetFishClusterForward(Vector3 forward) {
  if (IsAttached()) _AquariumManager->transform().SetForward(forward);
}

void FishClusterManager::SetFishShown(bool shown) {
  if (!IsAttached() || !_AquariumManager->FishTank()) return;
  if (const auto& fishes = _AquariumManager->FishTank()->FishManager()) fishes->node().SetActive(shown);
}

void FishClusterManager::AddFish(int fishIdx, int avatarId, float scale, float offset, float addScale) {
  const auto place = [self = engine::Ref(this), offset](Aquarium::Fish::AFish& fish) {
    if (!self || !self->IsAttached()) return;
    const auto& tank = self->_AquariumManager->FishTank();
    if (!tank || !tank->FishManager() || !tank->FishTankBound()) return;
    // The draw supplies x and z, and offset replaces its height: (2, 1, 3) with offset 0.5 becomes
    // (2, 0.5, 3).
    const Vector3 drawn = tank->FishManager()->GetFishRandomPos(fish, *tank->FishTankBound());
    fish.BodyController().SetLocalPosition({drawn.x, offset, drawn.z});
  };
  // randomPos is false because place chooses the position.
  AquariumFront::AddFish({fishIdx, avatarId, scale, addScale, 2, false}, place);
}
