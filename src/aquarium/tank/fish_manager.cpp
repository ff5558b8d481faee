/*
 * Keeps the tank's fish in one list and hangs them under its own node. Adding a fish takes it out
 * of its former tank, then parents, scales and optionally places it before listing it and telling
 * it. A change to the list marks the snapshot as stale, and the next GetFishies copies the list
 * again. Lookups go through the list, while SetActiveFishies searches the node's children and so
 * reaches inactive fish too.
 */
#include "aquarium/tank/fish_manager.h"

#include <algorithm>

#include "aquarium/fish/a_ai_controller.h"
#include "aquarium/fish/a_body_controller.h"
#include "aquarium/fish/a_fish.h"
#include "aquarium/tank/fish_tank.h"
#include "aquarium/tank/my_range.h"
#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/physics/colliders.h"

namespace Aquarium {

using engine::Ref;
using engine::Vector3;
using Fish::AFish;

FishArray FishManager::GetFishies(bool /*forceNotUseDebug*/) {
  // A fresh vector replaces the old one instead of the old one being edited, so snapshots already
  // handed out keep their contents.
  if (_isDirtFishList || !_Fishies) _Fishies = std::make_shared<const std::vector<Ref<AFish>>>(_FishList);
  _isDirtFishList = false;
  return _Fishies;
}

std::vector<Ref<AFish>> FishManager::GetFishiesIncludeInactive() const {
  return node().GetComponentsInChildren<AFish>(engine::Inactive::Include);
}

Ref<AFish> FishManager::GetFish(int id) const {
  // With ids 7, 9, 7 in the list, a search for 7 returns the third entry.
  for (auto fish = _FishList.rbegin(); fish != _FishList.rend(); ++fish) {
    if (*fish && (*fish)->Id() == id) return *fish;
  }
  return nullptr;
}

Ref<AFish> FishManager::GetFish(const std::string& name) const {
  for (const Ref<AFish>& fish : _FishList) {
    if (fish && fish->node().name == name) return fish;
  }
  return nullptr;
}

void FishManager::AddFish(AFish& fish, bool randomPos) {
  // If the fish is already in this tank, this drops its old entry, so it is not listed twice.
  if (const Ref<FishTank> previous = fish.FishTank(); previous && previous->FishManager()) {
    previous->FishManager()->RemoveFish(fish);
  }
  if (!_FishTank) _FishTank = node().GetComponentInParent<FishTank>();

  fish.node().SetParent(&node(), engine::Keep::WorldPose);
  fish.SetFishTank(_FishTank);
  // Keeping the world pose under a new parent can change the local scale, so it is reset after the
  // move.
  fish.transform().SetLocalScale(Vector3::One());
  if (randomPos && _FishTank && _FishTank->FishTankBound()) {
    fish.BodyController().SetLocalPosition(GetFishRandomPos(fish, *_FishTank->FishTankBound()));
  }

  _FishList.emplace_back(fish);
  fish.OnAddFishTank();
  MarkChanged();
}

void FishManager::AddFish(AFish& fish, Vector3 position) {
  AddFish(fish, false);
  fish.BodyController().SetPosition(position);
}

void FishManager::AddFishOutOfCamera(AFish& fish, engine::Camera& camera) {
  AddFish(fish, true);
  const Vector3 place = fish.transform().position();
  const Vector3 viewport = camera.WorldToViewportPoint(place);
  const auto capsule = fish.CapsuleCollider();
  const float height = capsule ? capsule->height() : 0;
  // Either side is equally likely. With the left edge at x = -3 and a capsule height of 0.5 the
  // fish goes to -3.5, and with the right edge at 3 it goes to 3.5. Without a capsule it sits on
  // the edge itself.
  if (engine::Random::Value() < 0.5f) {
    const Vector3 edge = camera.ViewportToWorldPoint({0, viewport.y, viewport.z});
    fish.transform().SetPosition({edge.x - height, edge.y, place.z});
  } else {
    const Vector3 edge = camera.ViewportToWorldPoint({1, viewport.y, viewport.z});
    fish.transform().SetPosition({edge.x + height, edge.y, place.z});
  }
}

void FishManager::RemoveFish(const AFish& fish) {
  // Matched by address, not by id, so another fish with the same id stays listed.
  const auto found = std::ranges::find(_FishList, &fish, &Ref<AFish>::get);
  if (found != _FishList.end()) {
    _FishList.erase(found);
    MarkChanged();
  }
  if (_UseDebugForRefresh) LogEmptyAfterRemoval();
}

void FishManager::LogEmptyAfterRemoval() const {
  if (!_Fishies) {
    engine::LogError("RefreshFishies Error!!! _fishies is null");
  } else if (_Fishies->empty()) {
    engine::LogError("RefreshFishies Error!!! _fishies.Length is 0");
  }
  if (_FishList.empty()) engine::LogError("RefreshFishies Error!!! _fishList.Count is 0");
}

void FishManager::RemoveFish(int id) {
  const Ref<AFish> fish = GetFish(id);
  if (!fish) return;
  // Drops just the fish that was found; an earlier one with the same id stays.
  std::erase(_FishList, fish);
  fish->node().SetParent(nullptr, engine::Keep::WorldPose);
  MarkChanged();
}

void FishManager::Clear() {
  // The loop walks a held snapshot, so it stays valid even if destroying a fish leads back to
  // RemoveFish.
  const FishArray fishies = GetFishies();
  for (const Ref<AFish>& fish : *fishies) {
    if (!fish) continue;
    // Taken off the node first, so GetFishiesIncludeInactive no longer finds it.
    fish->node().SetParent(nullptr, engine::Keep::WorldPose);
    fish->Destroy();
  }
  _FishList.clear();
  MarkChanged();
}

void FishManager::SetActiveFishies(bool active) {
  const auto fishies = GetFishiesIncludeInactive();
  for (auto fish = fishies.rbegin(); fish != fishies.rend(); ++fish) {
    if (*fish) (*fish)->node().SetActive(active);
  }
}

Vector3 FishManager::GetFishRandomPos(const AFish& fish, const FishTankBound& bound) const {
  const float left = bound.GetLeft(), right = bound.GetRight();
  float bottom = bound.GetBottom(), top = bound.GetTop();
  const float back = bound.GetBack(), forward = bound.GetForward();

  const Fish::AAIController& ai = fish.AIController();
  if (ai.NeedFloatingHeightRange()) {
    const auto capsule = fish.Collider().As<engine::CapsuleCollider>();
    const float radius = capsule ? capsule->radius() : 0;
    const MyRange& band = ai.FloatingHeightRange();
    bottom = bottom + band.Min() + radius;
    top = bottom + band.Max() + radius;
  }

  // The axes are drawn in separate statements, which fixes the order in which they use up random
  // numbers.
  const float x = engine::Random::Range(left, right);
  const float y = engine::Random::Range(bottom, top);
  const float z = engine::Random::Range(back, forward);
  return {x, y, z};
}

}  // namespace Aquarium
