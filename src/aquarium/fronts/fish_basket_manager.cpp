/*
 * Runs the catch basket: its camera draws into a texture, its walls follow the given margin and
 * depth, and its fish are laid still. Mode is the way to the basket's camera, walls and renderers,
 * and is null while detached. Call InitFishBasket first, then SetFishBasketBound before adding
 * fish, because LayInBasket compares a fish with Width when its body arrives.
 */
#include "aquarium/fronts/fish_basket_manager.h"

#include "aquarium/fish/a_fish.h"
#include "characters/avatar/avatar.h"
#include "characters/load_asset.h"
#include "engine/math/random.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"

using Aquarium::AquariumModeType;
using Core::Asset::AssetType;
using engine::Ref;
using engine::Vector3;

Ref<Aquarium::AquariumBasketMode> FishBasketManager::Mode() const {
  return IsAttached() ? _AquariumManager->AquariumBasketMode() : nullptr;
}

const std::shared_ptr<engine::RenderTexture>& FishBasketManager::GetRT() {
  if (!_RT) _RT = Aquarium::MakeFrontTexture(kTextureSide, kTextureSide);
  return _RT;
}

void FishBasketManager::InitFishBasket() {
  if (!Attach(AquariumModeType::Basket)) return;
  if (const auto mode = Mode(); mode && mode->Camera()) mode->Camera()->targetTexture = GetRT();
}

void FishBasketManager::DisposeFishBasket() {
  if (!IsAttached()) return;
  if (const auto mode = Mode(); mode && mode->Camera()) mode->Camera()->targetTexture = nullptr;
  _AquariumManager->ClearFishies();
  _AquariumManager->Disable();
  // Released after the camera has let go of it above. The exchange leaves _RT null, so the next
  // GetRT makes a new texture instead of handing out the released one.
  if (const auto texture = std::exchange(_RT, nullptr)) texture->Release();
}

void FishBasketManager::SetFishBasketBound(float margin) {
  if (!IsAttached()) return;
  // Set before the walls are looked up, so the width is kept even when there is no bound. A margin
  // of 3 gives a width of 6 and walls at -3 and 3.
  Width = 2 * margin;
  const auto mode = Mode();
  if (!mode || !mode->FishTankBound()) return;
  mode->FishTankBound()->_Left->SetLocalPosition({-margin, 0, 0});
  mode->FishTankBound()->_Right->SetLocalPosition({margin, 0, 0});
}

void FishBasketManager::SetFishBasketDepth(float depth) {
  const auto mode = Mode();
  if (!mode || !mode->FishTankBound()) return;
  // Depth is the whole extent, unlike the margin above: 4 puts these two at 2 and -2.
  mode->FishTankBound()->_Forward->SetLocalPosition({0, 0, depth * 0.5f});
  mode->FishTankBound()->_Back->SetLocalPosition({0, 0, -depth * 0.5f});
}

void FishBasketManager::SetFishBasketSize(Vector3 size) {
  if (const auto mode = Mode(); mode && mode->FishBasketTrans()) mode->FishBasketTrans()->SetLocalScale(size);
}

void FishBasketManager::SetFishBasketFrontTexture(const std::string& textureName) {
  SetRendererTexture(&Aquarium::AquariumBasketMode::_FishBasketFrontRenderer, textureName);
}

void FishBasketManager::SetFishBasketBackTexture(const std::string& textureName) {
  SetRendererTexture(&Aquarium::AquariumBasketMode::_FishBasketBackRenderer, textureName);
}

void FishBasketManager::SetRendererTexture(engine::Ref<engine::Renderer> Aquarium::AquariumBasketMode::*renderer,
                                           const std::string& textureName) {
  Core::LoadMainObject<engine::Texture>(AssetType::Avatar_Texture, textureName,
                                        [self = Ref(this), renderer](const std::shared_ptr<engine::Texture>& texture) {
                                          if (!self) return;
                                          // The renderer is looked up now, through the member
                                          // pointer, so the texture goes to the mode present when
                                          // the load ends.
                                          const auto mode = self->Mode();
                                          if (!mode || !((*mode).*renderer)) return;
                                          if (const auto material = ((*mode).*renderer)->material()) {
                                            material->SetTexture(engine::Material::kMainTexture, texture);
                                          }
                                        });
}

void FishBasketManager::AddFish(int fishIdx, int avatarId, float scale, float addScale) {
  const auto finish = [self = Ref(this)](Aquarium::Fish::AFish& fish) {
    // Comes before the collider is disabled below, since LayInBasket reads its bounds.
    if (self) self->LayInBasket(fish);
    const auto& avatar = fish.Avatar();
    if (!avatar || !avatar->_Collider) return;
    // Without collisions and with a kinematic body, physics does not push the fish out of its
    // pose.
    avatar->_Collider->SetEnabled(false);
    if (const auto body = avatar->node().GetComponent<engine::RigidBody>()) body->SetKinematic(true);
  };
  AquariumFront::AddFish({fishIdx, avatarId, scale, addScale, 1, true}, nullptr, finish);
}

void FishBasketManager::LayInBasket(Aquarium::Fish::AFish& fish) const {
  const auto& avatar = fish.Avatar();
  const auto box = avatar ? avatar->_Collider.As<engine::BoxCollider>() : nullptr;
  if (!box) return;
  // Read before the yaw is applied: bounds follow the world axes, so after a quarter turn z would
  // no longer hold the length.
  const float length = box->bounds().size.z;
  const float yaw = engine::Random::Range(0, 100) <= 50 ? -90.f : 90.f;
  if (length > Width) {
    const int pitch =
        engine::Random::Range(0, 100) <= 50 ? engine::Random::Range(-100, -80) : engine::Random::Range(80, 100);
    fish.transform().SetLocalEulerAngles({static_cast<float>(pitch), yaw, 0});
  } else {
    fish.transform().SetLocalEulerAngles({0, yaw, 0});
    // The free space is split between both sides: width 10 and length 4 give a shift between -3
    // and 3.
    const float shift = engine::Random::Range((Width - length) / 2, (length - Width) / 2);
    fish.transform().SetLocalPosition(fish.transform().localPosition() + Vector3{shift, 0, 0});
  }
}
