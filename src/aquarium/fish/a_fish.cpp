/*
 * Turns a fish template into a live fish: creation gives the controllers their owner, Init swaps
 * in the avatar's body and starts everything, and from then on OnUpdate runs five of the
 * controllers while the fish is in a tank. Renderer and animator are looked up in the body, so a
 * further Init replaces them, while the controllers and the collider stay. Texture changes end in
 * a load callback, which has to cope with a fish or renderer that is gone by then.
 */
#include "aquarium/fish/a_fish.h"

#include "aquarium/fish/a_ai_controller.h"
#include "aquarium/fish/a_animation_controller.h"
#include "aquarium/fish/a_body_controller.h"
#include "aquarium/fish/a_move_controller.h"
#include "aquarium/fish/info_controller.h"
#include "aquarium/states/a_state_controller.h"
#include "aquarium/tank/aquarium_manager.h"
#include "aquarium/tank/fish_manager.h"
#include "aquarium/tank/fish_tank.h"
#include "characters/avatar/avatar.h"
#include "characters/avatar/character_util.h"
#include "characters/slots/render.h"
#include "engine/animation/animator.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/world/node.h"

namespace Aquarium::Fish {

using Core::CharacterX::Render;
using engine::Ref;

// Sets the order for creating, enabling and starting; OnUpdate has its own. An unset controller
// stays in the list as null, so callers test each entry.
std::vector<Ref<AController>> AFish::Controllers() const {
  return {_AnimationController, _StateController, _MoveController, _InfoController, _AIController, _BodyController};
}

void AFish::OnCreate() {
  _Collider = node().GetComponent<engine::Collider>();
  // Owners are set one by one: in a controller's OnInit, those later in the list may not have
  // theirs yet, and fish() dereferences it. By OnAwake all present controllers have one.
  for (const Ref<AController>& controller : Controllers()) {
    if (controller) controller->Init(*this);
  }
  OnAwake();
}

void AFish::Init(int id, Core::CharacterX::Avatar& avatar, float additiveScaleWeight) {
  _Id = id;
  _AdditiveScaleWeight = additiveScaleWeight;
  _IsInitialized = true;
  _FishTank = node().GetComponentInParent<Aquarium::FishTank>();
  _Rigidbody = node().GetComponent<engine::RigidBody>();
  if (_Collider) _Collider->SetEnabled(true);
  // Handlers from an earlier Init are dropped here, before the controllers' enable and start
  // hooks, so that any handler those hooks add is kept.
  CollisionStayHandlers.Clear();
  // Has to come before BindBody, which overwrites `_Body` and with it the means of finding the old
  // body.
  RemoveBody();
  BindBody(avatar);
  // Enable also sets the flag, so a controller switched off earlier runs again after a further
  // Init.
  for (const Ref<AController>& controller : Controllers()) {
    if (controller) controller->Enable();
  }
  // Sizes must be settled before MyStart, which ends by working out the mass from the capsule's
  // radius and height.
  OnInit();
  MyStart();
}

void AFish::RemoveBody() {
  if (_Body) {
    engine::Destroy(_Body);
  } else if (_BodyContainer) {
    // The loop walks a local list, so destroying a child cannot disturb the iteration.
    const std::vector<Ref<engine::Node>> children = _BodyContainer->Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) engine::Destroy(*child);
  }
  _Body = nullptr;
}

void AFish::BindBody(Core::CharacterX::Avatar& avatar) {
  _Avatar = avatar;
  // The avatar's own node becomes the body, not a copy, so RemoveBody later destroys that node.
  _Body = avatar.node();
  _Body->SetParent(_BodyContainer ? _BodyContainer : Ref<engine::Node>(node()));
  _Body->transform().SetLocalPosition({});
  _Body->transform().SetLocalRotation(engine::Quaternion::Identity());

  // This lookup and the animator's below overwrite the last body's results, with null where the
  // new body has no such component. The colour and texture methods therefore test `_Renderer`
  // first.
  _Renderer = _Body->GetComponentInChildren<engine::SkinnedMeshRenderer>();
  if (_Renderer) {
    const Ref<AquariumManager> manager = AquariumManager::Instance();
    const std::shared_ptr<engine::Material> material = _Renderer->material();
    if (manager && manager->AquariumFishShader() && material) material->shader = manager->AquariumFishShader();
    _Renderer->node().SetLayer(node().layer());
  }
  _Animator = _Body->GetComponentInChildren<engine::Animator>();
}

void AFish::Destroy() {
  if (_Body) _Body->SetParent(nullptr);
  RemoveBody();
  engine::Destroy(Ref<engine::Node>(node()));
  _Avatar = nullptr;
}

// The controllers start first, so the target and state that OnFishStart sets are not overwritten
// by their start hooks. Enabled flags are not consulted here.
void AFish::MyStart() {
  for (const Ref<AController>& controller : Controllers()) {
    if (controller) controller->OnMyStart();
  }
  OnFishStart();
  InitMass();
}

void AFish::InitMass() {
  if (!_Rigidbody || !_CapsuleCollider) return;
  const float r = _CapsuleCollider->radius();
  const float h = _CapsuleCollider->height();
  _Rigidbody->SetMass(r * r * (h + 4.f / 3.f - 2 * r));
}

Ref<Aquarium::FishTank> AFish::FishTank() {
  // A failed search is not remembered: the next call looks again until a tank is found.
  if (!_FishTank) _FishTank = node().GetComponentInParent<Aquarium::FishTank>();
  return _FishTank;
}

std::shared_ptr<const std::vector<Ref<AFish>>> AFish::TankFishies() {
  const Ref<Aquarium::FishTank> tank = FishTank();
  return tank && tank->FishManager() ? tank->FishManager()->GetFishies() : nullptr;
}

// Asks FishTank() each time, so a fish initialised outside a tank begins updating once it is
// placed under one, without another call.
bool AFish::IsLive() { return _IsInitialized && FishTank(); }

void AFish::OnUpdate() {
  if (!IsLive()) return;
  // The AI picks targets before the info controller, unlike the order of creation.
  const auto update = [](const auto& controller) {
    if (controller && controller->_isEnabled) controller->OnMyUpdate();
  };
  // Animation goes first, and SetFloat merely records a target, so a parameter that a later
  // controller sets in this frame starts to ease in the next one. The body controller has no
  // per-frame turn.
  update(_AnimationController);
  update(_StateController);
  update(_MoveController);
  update(_AIController);
  update(_InfoController);
}

void AFish::OnLateUpdate() {
  if (!IsLive()) return;
  if (_AnimationController && _AnimationController->_isEnabled) _AnimationController->OnMyLateUpdate();
}

void AFish::OnContactStay(const engine::Contact& contact) { CollisionStayHandlers(contact); }

void AFish::AddCollisionStayHandler(CollisionStayHandler handler) { CollisionStayHandlers.Add(std::move(handler)); }

void AFish::RemoveCollisionStayHandler(const CollisionStayHandler& handler) { CollisionStayHandlers.Remove(handler); }

void AFish::SetFinalColor(engine::Color color) {
  engine::LogInfo(engine::Format("RGBA({0:f3}, {1:f3}, {2:f3}, {3:f3})", color.r, color.g, color.b, color.a));
  if (!_Renderer) return;
  const std::shared_ptr<engine::Material> material = _Renderer->material();
  if (material && material->HasProperty(Render::PROPERTY_FINAL_COLOR)) {
    material->SetColor(Render::PROPERTY_FINAL_COLOR, color);
  }
}

void AFish::SetMatStampTexture(const std::string& stampPicPath) {
  ChangeMatTexture(stampPicPath, true, std::string(Render::KEYWORD_STAMP), std::string(Render::PROPERTY_STAMP));
}

void AFish::SetMatFlowTexture(const std::string& flowPicPath) {
  ChangeMatTexture(flowPicPath, true, std::string(Render::KEYWORD_FLOW), std::string(Render::PROPERTY_FLOW));
}

void AFish::ChangeMatTexture(const std::string& textureName, bool enable, const std::string& keyword,
                             const std::string& propertyName) {
  if (textureName.empty()) return;
  if (!_Renderer) {
    engine::LogError("Set Texture Error: Renderer is Null");
    return;
  }
  // The callback holds this reference instead of `this` and tests it, because the fish may be
  // destroyed before the load ends.
  const Ref<AFish> self(*this);
  Core::CharacterX::CharacterUtil::LoadTexture(
      textureName, [self, textureName, enable, keyword, propertyName](std::shared_ptr<engine::Texture> texture) {
        if (!texture) {
          engine::LogError("Set Texture Error: Texture is Null (" + textureName + ")");
          return;
        }
        if (!self || !self->_Renderer) {
          engine::LogError("Set Texture Error: Renderer has been destroy");
          return;
        }
        // The renderer is read when the load ends, so the texture lands on the body bound at that
        // moment. Of two loads for one property, the callback that runs last wins.
        const std::shared_ptr<engine::Material> material = self->_Renderer->material();
        if (material && material->HasProperty(propertyName)) {
          material->SetTexture(propertyName, texture);
          self->RefreshTextureVarient(enable, keyword, propertyName);
        }
      });
}

void AFish::RefreshTextureVarient(bool enable, const std::string& keyword, const std::string& propertyName) {
  if (!_Renderer) return;
  const std::shared_ptr<engine::Material> material = _Renderer->material();
  if (!material) return;
  // Reads the texture back from the material, so SetTexture has to come first. With `enable` true
  // but no texture set, the keyword is switched off.
  const bool on = enable && material->HasProperty(propertyName) && material->GetTexture(propertyName) != nullptr;
  material->keywords.Set(keyword, on);
}

// Called for its side effect: the lookup stores the tank.
void NormalFish::OnMyAddFishTank() { FishTank(); }

void NormalFish::OnInit() {
  const float s = ScaleWeight();
  if (Body()) Body()->transform().SetLocalScale({s, s, s});
  // The scale above goes on the body's node, not the fish's, so the capsule needs the factor
  // separately. A factor of 0.6 turns a radius of 0.5 into 0.3 and a height of 2 into 1.2.
  if (const Ref<engine::CapsuleCollider> capsule = node().GetComponent<engine::CapsuleCollider>()) {
    capsule->SetCenter(capsule->center() * s);
    capsule->SetRadius(capsule->radius() * s);
    capsule->SetHeight(capsule->height() * s);
  }
}

// Needs the info, body and state controllers, whose accessors dereference without a test. A state
// that is already current is kept, and an empty state list leaves the fish without one.
void NormalFish::OnFishStart() {
  Info().SetTargetPos(BodyController().GetLocalPosition());
  State::AStateController& states = StateController();
  if (states.GetCurrState()) return;
  if (const Ref<State::AState> first = states.GetState(0)) states.StackState(first->GetStateType(), {});
}

}  // namespace Aquarium::Fish
