/*
 * Runs the main tank for the scripts: it adds feed, fish and effects, reports touches on fish and
 * keeps effects on their fish. InitTankora attaches to the manager and listens for eaten feed;
 * DisposeTankora undoes both. Loads finish later, so their callbacks test what they captured
 * before using it. _FXDict maps a fish index and an effect point to a holder node, which AddFishFX
 * creates and FollowEffectPoints moves in the late update.
 */
#include "aquarium/fronts/tankora_manager.h"

#include "aquarium/fish/a_fish.h"
#include "aquarium/input/a_feed.h"
#include "aquarium/tank/fish_manager.h"
#include "aquarium/tank/fish_tank.h"
#include "characters/avatar/avatar.h"
#include "characters/load_asset.h"
#include "engine/core/context.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/world/template.h"
#include "scene/input/camera_pick.h"

namespace Tankora {

using Aquarium::AquariumModeType;
using Aquarium::Fish::AFish;
using Core::Asset::AssetType;
using engine::Node;
using engine::Ref;
using engine::Vector3;

void TankoraManager::InitAsset() {
  Core::LoadMainObject<engine::Template>(AssetType::Fishing, std::string(Prefab_Aquarium),
                                         [self = Ref(this)](const std::shared_ptr<engine::Template>& aquarium) {
                                           if (!self || !aquarium) return;
                                           engine::Instantiate(*aquarium, &self->node()).transform().ResetLocalPose();
                                         });
}

void TankoraManager::InitTankora() {
  if (!Attach(AquariumModeType::Origin)) return;
  // A second init must not hear each feed twice.
  const FishCallback eaten(this, &TankoraManager::OnFeedEaten);
  _AquariumManager->_FeedEatAction.Remove(eaten);
  _AquariumManager->_FeedEatAction.Add(eaten);
}

void TankoraManager::DisposeTankora() {
  _BaitEatFunc = nullptr;
  _ClickFishFunc = nullptr;
  _AddFishFXFunc = nullptr;
  // Callbacks and effects go before the attachment test, so they are dropped even when the manager
  // is already gone.
  ClearAllFishFX();
  if (!IsAttached()) return;
  const Ref<Aquarium::AquariumManager> manager = std::exchange(_AquariumManager, nullptr);
  manager->_FeedEatAction.Clear();
  manager->ClearFishies();
  manager->Disable();
}

void TankoraManager::OnFeedEaten(int fishIdx) {
  // Taken first, so that feed added from inside the callback keeps its own.
  const FishCallback callback = std::exchange(_BaitEatFunc, nullptr);
  callback(fishIdx);
}

Vector3 TankoraManager::GetFishPosition(int fishIdx) const {
  return IsAttached() ? _AquariumManager->GetFishPosition(fishIdx) : Vector3::Zero();
}

// Callers must be attached, since the manager is used without a test. The result is null while the
// tank or its fish manager is absent.
Ref<Node> TankoraManager::FishNode() const {
  const auto& tank = _AquariumManager->FishTank();
  return tank && tank->FishManager() ? Ref<Node>(&tank->FishManager()->node()) : nullptr;
}

void TankoraManager::AddFeed(int fishIdx, int avatar, Vector3 startPos, float exitTime, FishCallback eatcallback) {
  if (!IsAttached()) return;
  _BaitEatFunc = std::move(eatcallback);
  Core::LoadMainObject<engine::Template>(
      AssetType::Avatar_Prefab, std::to_string(avatar),
      [self = Ref(this), fishIdx, startPos, exitTime](const std::shared_ptr<engine::Template>& original) {
        if (!self || !self->IsAttached() || !original) return;
        Node& clone = engine::Instantiate(*original);
        const auto feed = clone.GetComponent<Aquarium::Feed::NormalFeed>();
        const Ref<Node> holder = self->FishNode();
        // A clone that has no NormalFeed, or nowhere to go, is destroyed so that it does not stay
        // behind.
        if (!feed || !holder) {
          engine::Destroy(&clone);
          return;
        }
        // Placed in the world first; Keep::WorldPose then holds startPos whatever the holder's own
        // pose is.
        clone.transform().SetPosition(startPos);
        clone.SetParent(holder, engine::Keep::WorldPose);
        feed->Init(self->_AquariumManager->FishTank(), exitTime, fishIdx);
      });
}

void TankoraManager::AddFish(int fishIdx, int avatarId, float scale, const engine::MaybeText& /*maxFlag*/,
                             float addScale) {
  AquariumFront::AddFish({fishIdx, avatarId, scale, addScale, 0, true});
}

void TankoraManager::SetFishColorStampAndFlow(int fishIdx, const engine::MaybeText& stampPicPath,
                                              const engine::MaybeText& flowPicPath, engine::Color color) {
  if (!IsAttached()) return;
  const Ref<AFish> fish = _AquariumManager->GetFish(fishIdx);
  if (!fish) return;
  // Null or empty text leaves a texture as it is, and a color with alpha 0 leaves the color. The
  // fish is tested again between steps, since the Ref may have emptied.
  if (stampPicPath && !stampPicPath->empty()) fish->SetMatStampTexture(*stampPicPath);
  if (fish && flowPicPath && !flowPicPath->empty()) fish->SetMatFlowTexture(*flowPicPath);
  if (fish && color.a != 0) fish->SetFinalColor(color);
}

void TankoraManager::SetFishIsMax(int fishIdx, bool isMax) {
  if (!IsAttached()) return;
  if (const Ref<AFish> fish = _AquariumManager->GetFish(fishIdx)) fish->SetIsMax(isMax);
}

void TankoraManager::AddFishFX(int fishIdx, int point, const std::string& fxname, HolderCallback callback) {
  if (!IsAttached()) return;
  _AddFishFXFunc = std::move(callback);
  const Ref<Node> fishNode = FishNode();
  if (!fishNode) return;
  // The lookup leaves an empty inner map for a new fish. An effect already at this point is
  // removed first, so one point holds one effect.
  if (_FXDict[fishIdx].contains(point)) RemoveFishFX(fishIdx, point);

  Node& holder = Node::Create(std::to_string(fishIdx));
  holder.SetParent(fishNode, engine::Keep::LocalPose);
  holder.transform().ResetLocalPose();
  // Hidden until FollowEffectPoints finds the point, so the effect does not show at the parent's
  // origin.
  holder.SetActive(false);
  // Entered before the load, so RemoveFishFX can destroy the holder while the effect is still on
  // its way; the callback below then finds it null and adds nothing.
  _FXDict[fishIdx][point] = &holder;

  Core::LoadMainObject<engine::Template>(
      AssetType::Effect, fxname,
      [self = Ref(this), holder = Ref(holder), fxname](const std::shared_ptr<engine::Template>& effect) {
        if (!holder || !effect) return;
        Node& clone = engine::Instantiate(*effect, holder, engine::Keep::LocalPose);
        clone.name = fxname;
        clone.transform().ResetLocalPose();
        if (self) self->_AddFishFXFunc(*holder);
      });
}

void TankoraManager::RemoveFishFX(int fishIdx, int point) {
  const auto holders = _FXDict.find(fishIdx);
  if (holders == _FXDict.end()) return;
  const auto holder = holders->second.find(point);
  if (holder == holders->second.end()) return;
  engine::Destroy(holder->second);
  holders->second.erase(holder);
}

void TankoraManager::ClearAllFishFX() {
  for (const auto& [fishIdx, holders] : std::exchange(_FXDict, {})) {
    for (const auto& [point, holder] : holders) engine::Destroy(holder);
  }
}

Vector3 TankoraManager::GetFeedInputWorldPos(engine::Vector2 screenPoint) const {
  if (!IsAttached()) return Vector3::Zero();
  const auto& tank = _AquariumManager->FishTank();
  const Ref<engine::Camera> camera = _AquariumManager->MainCamera();
  if (!tank || !tank->FishTankBound() || !camera) return Vector3::Zero();
  // ScreenToWorldPoint takes the distance in front of the camera, here measured along world z: a
  // camera at -10 and a tank at 2 give 12.
  const float depth = tank->FishTankBound()->transform().position().z - camera->transform().position().z;
  return camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, depth});
}

void TankoraManager::OnLateUpdate() {
  if (!IsAttached()) return;
  PickTouchedFish();
  // Tested again because the click callback may have disposed of this front.
  if (IsAttached()) FollowEffectPoints();
}

void TankoraManager::PickTouchedFish() {
  const engine::Input& input = engine::State<engine::Input>();
  // Acts on the frame in which the first finger lands, so holding or dragging it does not report
  // further clicks.
  if (input.touchCount() == 0 || input.GetTouch(0).phase != engine::TouchPhase::Began) return;
  const engine::Vector2 point = input.GetTouch(0).position;
  if (Game::CameraX::CameraPick::IsPointerOverUIObject(point.x, point.y)) return;
  const Ref<engine::Camera> camera = TankoraCamera();
  if (!camera) return;
  for (const engine::RayHit& hit :
       engine::Physics::RaycastAll(camera->ScreenPointToRay(point), engine::kInfinity, engine::Physics::kAllLayers)) {
    if (!hit.collider) continue;
    // The collider may sit below the fish's node, so the parents are searched too. The first hit
    // that belongs to a fish ends the search.
    if (const Ref<AFish> fish = hit.collider->node().GetComponentInParent<AFish>()) {
      _ClickFishFunc(fish->Id());
      return;
    }
  }
}

void TankoraManager::FollowEffectPoints() {
  for (const auto& [fishIdx, holders] : _FXDict) {
    if (holders.empty()) continue;
    const Ref<AFish> fish = _AquariumManager->GetFish(fishIdx);
    if (!fish) continue;
    const Ref<Core::CharacterX::Avatar> avatar = fish->Avatar();
    for (const auto& [point, holder] : holders) {
      if (!holder) continue;
      // A point outside the avatar's list, such as -1 or 3 with three points, hides the holder, as
      // does a body that has not arrived.
      const bool listed = avatar && point >= 0 && point < std::ssize(avatar->_EffectPoints);
      const Ref<engine::Transform> effectPoint = listed ? avatar->_EffectPoints[point] : nullptr;
      holder->SetActive(static_cast<bool>(effectPoint));
      // Copies the position and leaves the rotation alone, so the holder does not turn with the
      // fish.
      if (effectPoint) holder->transform().SetPosition(effectPoint->position());
    }
  }
}

}  // namespace Tankora
