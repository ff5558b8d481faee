/*
 * Loads fish into numbered slots, hangs them on hooks, and poses, moves and colours them as the
 * fishing status changes. SetFish and SetFishJump go through AddFish, which empties the slot,
 * registers a character in LoadFish and poses it in UpdateFish; later status changes pose the
 * loaded fish again through UpdateFishs. Slots, hooks and root nodes share one index, and OnCreate
 * sizes the slots from the hooks, so it must run before a fish is loaded. The lasting effects are
 * created when first enabled, then shown or hidden. Per-frame updates steer the root in a fight
 * and swing the catch afterwards.
 */
#include "fishing/fish/fish_object.h"

#include <cmath>
#include <numbers>

#include "characters/character_manager.h"
#include "engine/tween/tweens.h"
#include "engine/world/clock.h"
#include "engine/world/node.h"
#include "fishing/fish/view_links.h"
#include "fishing/view/fishing_fx.h"
#include "fishing/view/fishing_object.h"
#include "shell/assets/shader_manager.h"

namespace Fishing::Fish {

using Core::CharacterX::CharacterManager;
using engine::Node;
using engine::Ref;
using engine::Transform;
using engine::Vector3;
using States::FISHING_STATUS;

namespace {

constexpr const char* kFightFishShader = "Fishing/FightFish";

void Show(const Ref<Node>& instance, bool visible) {
  // The state is compared first, so asking for the same visibility again makes no SetActive call.
  // An effect that was never created is null and is skipped.
  if (instance && instance->activeSelf() != visible) instance->SetActive(visible);
}

void Place(const Ref<Node>& instance, Vector3 localPosition, Vector3 localEulerAngles, Vector3 localScale) {
  if (!instance) return;
  Transform& transform = instance->transform();
  transform.SetLocalPosition(localPosition);
  transform.SetLocalEulerAngles(localEulerAngles);
  transform.SetLocalScale(localScale);
}

/// One part of an effect's local pose, when the effect exists.
void Pose(const Ref<Node>& instance, void (Transform::*set)(Vector3), Vector3 value) {
  // Taking the setter as a member pointer lets position, angles and scale share one null check.
  if (instance) (instance->transform().*set)(value);
}

/// A renderer that the scripts gave no material has nothing to tint.
void Tint(const Ref<engine::Renderer>& renderer, engine::Color color) {
  if (!renderer) return;
  if (const auto material = renderer->material()) material->SetColor("_TintColor", color);
}

}  // namespace

void FishObject::OnCreate() {
  // One empty slot per hook: with two hooks, slots 0 and 1 exist and AddFish refuses slot 2.
  fishList.assign(hookObjectList.size(), nullptr);
  fishRootPosList.clear();
  // Rest positions are recorded before a fish moves its root, because UpdateFish overwrites them
  // and later needs the original height. A null root still adds a zero entry, which keeps entry i
  // matched to root i.
  for (const auto& node : fishRootList) fishRootPosList.push_back(node ? node->localPosition() : Vector3::Zero());
  if (root) combatArrows = root->Find("combatArrows");
}

// Answers null both for an index out of range and for an empty slot. The returned pointer shares
// ownership, so the fish outlives a ClearFish that happens while a caller is still using it.
std::shared_ptr<FightFish> FishObject::Slot(int i) const {
  return i >= 0 && i < static_cast<int>(fishList.size()) ? fishList[i] : nullptr;
}

// Loads a fish in the pose that the current status calls for, since a fish loaded after a status
// change has missed the UpdateFishs call made for it. The total is stored even when the slot turns
// out to be invalid, and UpdateFish uses it to decide whether to spread the fish apart. Returns
// the character id, or 0 when nothing was loaded.
int FishObject::SetFish(int total, int i, const engine::MaybeText& name, float scale, float radius, int hookIndex,
                        float hookAngle, bool showHook, Vector3 posOffset, Vector3 angleOffset, float waterFlowerSize) {
  fishCount = total;
  bool shown = false;
  // Statuses without a case below load the fish hidden, ready for a later status to show it.
  const char* animation = FishAnimationName::Swim_Fast;
  switch (fishingStatus) {
    case FISHING_STATUS::Failure: shown = true, animation = FishAnimationName::Jump; break;
    case FISHING_STATUS::Success:
      shown = true;
      animation = fishingObject && fishingObject->SuccessType == 1 ? FishAnimationName::Fly2 : FishAnimationName::Fly;
      break;
    case FISHING_STATUS::Show: shown = true, animation = FishAnimationName::Idle; break;
    default: break;
  }
  // The roots and hooks are separate lists that may differ in length, so the index is checked
  // against each. A missing one is passed on as null and does not stop the load.
  const Ref<Transform> parent = i >= 0 && i < static_cast<int>(fishRootList.size()) ? fishRootList[i] : nullptr;
  const Ref<HookObject> hook = i >= 0 && i < static_cast<int>(hookObjectList.size()) ? hookObjectList[i] : nullptr;
  const auto fish = AddFish(i, name, scale, parent, hook, radius, hookIndex, hookAngle, showHook, posOffset,
                            angleOffset, waterFlowerSize, shown, animation);
  return fish ? fish->characterId : 0;
}

// Loads a fish that is shown jumping whatever the status is. It hangs from the cast display's node
// instead of a slot root and gets no hook, so the slot's hook stays where it is, but it still
// takes up slot i and replaces the fish there.
int FishObject::SetFishJump(int total, int i, const engine::MaybeText& name, float scale, float radius, int hookIndex,
                            float hookAngle, bool showHook, Vector3 posOffset, Vector3 angleOffset,
                            float waterFlowerSize) {
  fishCount = total;
  const Ref<Transform> parent = fishingObject ? ViewLinks::FishJumpParent(*fishingObject) : nullptr;
  const auto fish = AddFish(i, name, scale, parent, nullptr, radius, hookIndex, hookAngle, showHook, posOffset,
                            angleOffset, waterFlowerSize, true, FishAnimationName::Jump);
  return fish ? fish->characterId : 0;
}

std::shared_ptr<FightFish> FishObject::AddFish(int i, const engine::MaybeText& name, float scale,
                                               const Ref<Transform>& parent, const Ref<HookObject>& hook, float radius,
                                               int hookIndex, float hookAngle, bool showHook, Vector3 posOffset,
                                               Vector3 angleOffset, float waterFlowerSize, bool animationEnable,
                                               const std::string& animationName) {
  // A slot past the hooks has nowhere to hang a fish.
  if (i < 0 || i >= static_cast<int>(fishList.size())) return nullptr;
  // The old fish must go before the new one loads. ClearFish sends its hook home, and doing that
  // afterwards would pull the same hook off the new fish.
  ClearFish(i);
  auto fish = std::make_shared<FightFish>();
  fish->characterName = name.value_or("");
  fish->index = i;
  fish->scale = scale;
  fish->parent = parent;
  fish->hook = hook;
  fish->waterFlowerSize = waterFlowerSize;
  // Filled by position, so it must follow the member order of FishInfo. The two zeros are its own
  // characterId and scale; the code here reads both from the fish itself.
  fish->info = {0, radius, 0, posOffset, angleOffset, hookAngle, hookIndex, showHook};
  // UpdateFish finds the character by this id, so loading has to come first.
  fish->characterId = LoadFish(*fish, parent);
  fishList[i] = fish;
  UpdateFish(*fish, animationEnable, animationName);
  return fish;
}

int FishObject::LoadFish(FightFish& fish, const Ref<Transform>& parent) {
  Core::CharacterX::Character& character = CharacterManager::Instance().AddCharacter(parent);
  character.SetLayer(node().layer(), true);
  // The offset grows with the fish: 0.2 at scale 2 becomes 0.4, which keeps the same place
  // relative to the body.
  character.SetLocalPosition(fish.info.posOffset * fish.scale);
  character.SetLocalEulerAngles(fish.info.angleOffset);
  character.SetScale(fish.scale);
  character.SetAvatar(fish.characterName);

  // Read after SetAvatar, because the hook points belong to the avatar that was just set.
  const Ref<Core::CharacterX::Avatar> avatar = character.Avatar();
  const int point = fish.info.hookIndex;
  // A hook point the avatar lacks leaves the hook at home; the fish still loads, so its slot can clear it later.
  if (avatar && fish.hook && point >= 0 && point < static_cast<int>(avatar->_HookPoints.size()) &&
      avatar->_HookPoints[point]) {
    Transform& hook = fish.hook->transform();
    // The hook now hangs inside the character, which is why ClearFish has to take it out again.
    // Its local pose is zeroed so that it sits exactly on the point, whatever pose it had at home.
    hook.SetParent(avatar->_HookPoints[point], engine::Keep::LocalPose);
    hook.SetLocalPosition({});
    hook.SetLocalRotation({});
  }
  return character.CharacterId();
}

// Puts the fish in its jump pose, plays the take-off at once and schedules the landing. Needs both
// `fishingObject` and the fish's parent, which UpdateFish checks before calling.
void FishObject::PoseJump(FightFish& fish) {
  const auto& idle = fishingObject->actionIdle;
  Transform& parent = *fish.parent;
  parent.SetLocalEulerAngles(idle.fishJumpLocalEulerAngles);
  parent.SetLocalPosition(idle.fishJumpLocalPosition);
  // A fish that jumps by the cast display has no hook to hide.
  if (fish.hook) fish.hook->SetVisible(false);

  // The splashes hang one level above the fish's parent, so the jump pose just given to that
  // parent does not move or turn them.
  const Ref<Transform> splashes = parent.parent();
  const float size = fish.waterFlowerSize;
  if (idle.fishJumpUpFx) CreateFishJumpFX(idle.fishJumpUpFx, splashes, idle.fishJumpUpFxDuration, size);
  FishingObject::PlaySound(idle.fishJumpUpSoundPlayer, idle.fishJumpUpAudio);

  // The landing splash and sound are timers on the fish's own node, so clearing the slot cancels them.
  const Ref<Node> timers = CharacterManager::Instance().GetSceneNode(fish.characterId);
  if (!timers) return;
  // The timers may end after the view is gone, so they keep their own reference, test it again and
  // read the record afresh. They copy the size and hold no reference to `fish`, which may be freed
  // by then.
  const Ref<FishingObject> view = fishingObject;
  if (idle.fishJumpDownFx) {
    engine::tween::Wait(timers, idle.fishJumpDownFxDelay).OnComplete([view, splashes, size] {
      if (!view) return;
      const auto& record = view->actionIdle;
      CreateFishJumpFX(record.fishJumpDownFx, splashes, record.fishJumpDownFxDuration, size);
      ViewLinks::RippleWater(*view);
    });
  }
  if (idle.fishJumpDownAudio && idle.fishJumpDownSoundPlayer) {
    // A timer of its own with the same delay as the splash, so the landing sound plays even when
    // no landing effect is set.
    engine::tween::Wait(timers, idle.fishJumpDownFxDelay).OnComplete([view] {
      if (view) FishingObject::PlaySound(view->actionIdle.fishJumpDownSoundPlayer, view->actionIdle.fishJumpDownAudio);
    });
  }
}

// Applies visibility, animator state and parent pose to one loaded fish. The two requested values
// are stored first, so they are kept even when the character no longer exists and the rest is
// skipped.
void FishObject::UpdateFish(FightFish& fish, bool animationEnable, const std::string& animationName) {
  fish.animationEnable = animationEnable;
  fish.animationName = animationName;
  const Ref<Core::CharacterX::Character> character = CharacterManager::Instance().GetCharacter(fish.characterId);
  if (!character || !character->SceneNode()) return;

  character->SetAvatarEnable(animationEnable);
  character->SetAnimatorBool("IsFight", fishingStatus == FISHING_STATUS::Fight);
  character->SetAnimatorFloat("FightSwimSpeed", fishSwimSpeedFactor);
  character->SetAnimatorEnable(animationEnable);
  character->SetAnimatorName(animationName);

  // A hidden fish keeps its parent's pose; just the hook has to be hidden separately, as it has
  // its own visibility.
  if (!animationEnable) {
    if (fish.hook) fish.hook->SetVisible(false);
    return;
  }
  if (!fish.parent) return;
  if (animationName == FishAnimationName::Fly || animationName == FishAnimationName::Fly2) {
    // A single fish stays centred, while several move sideways by their scaled radius. With radius
    // 0.5, scale 2 and factor 1, slot 0 goes to x = 1 and the other slots to x = -1.
    const float a = fishCount == 1 ? 0 : fish.info.radius * fish.scale * fishRadiusFactor;
    // The scripts can set a fish's slot, and the list of rest positions, to anything.
    const bool listed = fish.index >= 0 && fish.index < std::ssize(fishRootPosList);
    // The rest height is kept so that the spread changes x alone; a slot with no recorded position
    // uses 0.
    const float y = listed ? fishRootPosList[fish.index].y : 0;
    fish.parent->SetLocalPosition({fish.index == 0 ? a : -a, y, 0});
    fish.parent->SetLocalEulerAngles(Vector3::Zero());
    if (fish.hook) fish.hook->SetVisible(fish.info.showHook);
  } else if (animationName == FishAnimationName::Jump) {
    if (fishingObject) PoseJump(fish);
  } else if (fishingStatus != FISHING_STATUS::Success && fishingStatus != FISHING_STATUS::Show) {
    // Resets the parent for the remaining animations outside Success and Show. In those two
    // statuses the pose from the fly branch is kept, so going from flying to Idle does not make
    // the catch jump to another place.
    fish.parent->SetLocalPosition(Vector3::Zero());
    fish.parent->SetLocalEulerAngles({90, 0, 0});
    if (fish.hook) fish.hook->SetVisible(false);
  }
}

void FishObject::UpdateFishs(bool animationEnable, const std::string& animationName) {
  for (std::size_t i = 0; i < fishList.size(); ++i) {
    // Copied: a display may reach script code that reloads the slot.
    if (const auto fish = fishList[i]) UpdateFish(*fish, animationEnable, animationName);
  }
}

void FishObject::SetFishAnimationEnable(int i, bool animationEnable, const std::string& animationName) {
  if (const auto fish = Slot(i)) UpdateFish(*fish, animationEnable, animationName);
}

void FishObject::ClearFish(int i) {
  const auto fish = Slot(i);
  if (!fish) return;
  // LoadFish may have hung the hook inside this character, so it has to leave before the character
  // is removed.
  if (fish->hook) fish->hook->ReturnHome();
  CharacterManager& registry = CharacterManager::Instance();
  // Cancels the landing timers that PoseJump put on this node. The node is looked up through the
  // registry, so this must come before RemoveCharacter.
  engine::tween::Kill(registry.GetSceneNode(fish->characterId));
  registry.RemoveCharacter(fish->characterId);
  // Other holders may keep the record alive after the slot is emptied, so it lets go of the parent
  // here.
  fish->parent = nullptr;
  fishList[i] = nullptr;
}

void FishObject::ClearAllFish() {
  for (int i = 0; i < static_cast<int>(fishList.size()); ++i) ClearFish(i);
}

// Sends the hook home and leaves the fish in its slot, unlike ClearFish. An index out of range or
// a missing hook is ignored.
void FishObject::ResetHook(int i) {
  if (i < 0 || i >= static_cast<int>(hookObjectList.size())) return;
  if (const auto& hook = hookObjectList[i]) hook->ReturnHome();
}

void FishObject::SetHookAvatar(const Ref<Core::CharacterX::Avatar>& avatar) {
  // The hook's look comes from the avatar's third sub-renderer. An avatar without one leaves the
  // hooks as they are.
  if (!avatar || avatar->_SubRenderers.size() < 3 || !avatar->_SubRenderers[2]) return;
  const engine::Renderer& source = *avatar->_SubRenderers[2];
  const Ref<engine::MeshRenderer> sourceMesh = source.node().GetComponent<engine::MeshRenderer>();
  for (const auto& hook : hookObjectList) {
    if (!hook) continue;
    // Mesh and material are copied independently, so a source without a mesh still passes on its
    // material and the hook keeps its own shape.
    if (hook->HookMesh && sourceMesh) hook->HookMesh->mesh = sourceMesh->mesh;
    if (hook->HookRenderer) hook->HookRenderer->SetSharedMaterial(source.sharedMaterial());
  }
}

void FishObject::SetHookMaterial(const std::shared_ptr<engine::Material>& material) {
  for (const auto& hook : hookObjectList) {
    if (hook && hook->HookRenderer) hook->HookRenderer->SetSharedMaterial(material);
  }
}

// Gives null for an empty slot, a character that is gone or an avatar without a main renderer, so
// callers need one test. The material is looked up on each call because the slot may have been
// loaded again since the last one.
std::shared_ptr<engine::Material> FishObject::FishMaterial(int i) const {
  const auto fish = Slot(i);
  if (!fish) return nullptr;
  const Ref<Core::CharacterX::Character> character = CharacterManager::Instance().GetCharacter(fish->characterId);
  if (!character || !character->SceneNode()) return nullptr;
  const Ref<Core::CharacterX::Avatar> avatar = character->Avatar();
  return avatar && avatar->_MainRenderer ? avatar->_MainRenderer->material() : nullptr;
}

void FishObject::SetFishTransparent(int i, float value) {
  const auto material = FishMaterial(i);
  if (!material) return;
  // The shader is looked up just when the material does not use it yet, so a fade that calls this
  // repeatedly switches once. If the lookup fails, the old shader stays and the value is still
  // written.
  if (!material->shader || material->shader->name != kFightFishShader) {
    if (auto shader = Core::ShaderX::ShaderManager::Instance().GetShader(kFightFishShader)) {
      material->shader = std::move(shader);
    }
  }
  material->SetFloat("_TransparentValue", value);
}

void FishObject::SetFishCharacterColor(int i, float r, float g, float b, float a) {
  // Red, green and blue run from 0 to 255 while alpha is already a fraction: (255, 51, 0, 0.5)
  // becomes (1, 0.2, 0, 0.5).
  if (const auto material = FishMaterial(i))
    material->SetColor(engine::Material::kMainColor, {r / 255, g / 255, b / 255, a});
}

void FishObject::SetFightHP(int hp) {
  // Repeated values are ignored, so the reports 5, 0, 0 call Die once. Values that arrive outside
  // a fight are not stored either.
  if (fishingStatus != FISHING_STATUS::Fight || hp == fightHP) return;
  fightHP = hp;
  if (hp == 0) Die();
}

void FishObject::Die() {
  // The sounds and the effect are taken from the view's fight record, so without a view nothing
  // plays, although `fightHP` has already changed.
  if (!fishingObject) return;
  ViewLinks::QuietFight(*fishingObject);
  const auto& fight = fishingObject->actionFight;
  FishingObject::PlaySound(fight.fishDeadSoundPlayer, fight.fishDeadSound);
  FishingObject::PlaySound(fight.fishDeadRoleSoundPlayer, fight.fishDeadRoleSound);
  FishingObject::PlayFX(fight.fishDeadFX, root, fight.fishDeadFXTime, Vector3::Zero(), Vector3::Zero(), Vector3::One());
}

void FishObject::SetFishMoveDir(Vector3 dir) {
  // Saved before the new direction is stored; in the other order both fields would hold the new
  // one.
  fishLastMoveDir = fishMoveDir;
  fishMoveDir = dir;
}

// Creates the effect on the first call and stores it through the reference, so later calls give
// back the same instance and ignore `parent`. Without a template the result stays null, and
// callers have to allow for that.
Ref<Node> FishObject::Obtain(Ref<Node>& instance, const std::shared_ptr<engine::Template>& effect, Transform& parent) {
  if (!instance && effect) instance = &engine::Instantiate(*effect, &parent.node());
  return instance;
}

void FishObject::SetFishSplashFXEnable(bool enable) {
  SetFishSplashFXEnable(enable, Vector3::Zero(), Vector3::Zero(), Vector3::One());
}

void FishObject::SetFishSplashFXEnable(bool enable, Vector3 localPosition, Vector3 localEulerAngles,
                                       Vector3 localScale) {
  // The splash hangs from `root` and so travels with the fish, unlike the AI, joystick and range
  // effects, which hang from this object's own node.
  if (enable && fishingObject && root) Obtain(fxSplash, fishingObject->actionHit.fxSplash, *root);
  if (!fxSplash) return;
  Show(fxSplash, enable);
  // The pose is written when hiding too, so the one-argument form resets the splash to no offset,
  // no turn and scale 1.
  Place(fxSplash, localPosition, localEulerAngles, localScale);
}

void FishObject::SetFishAIFXEnable(bool enable) {
  // Testing for a missing effect first limits the renderer lookup to the call that creates it.
  // Disabling an effect that was never made creates nothing.
  if (enable && !fxFishAI && fishingObject && Obtain(fxFishAI, fishingObject->actionHit.fxFishAI, transform())) {
    rendererFishAI = fxFishAI->GetComponentInParent<engine::Renderer>();
  }
  Show(fxFishAI, enable);
}

void FishObject::SetFishAIFXInfo(Vector3 localPosition, Vector3 localEulerAngles, Vector3 localScale) {
  // A pose sent before the effect exists is dropped and not remembered, so a script has to enable
  // the effect first. The same holds for the single pose setters and colours of both this effect
  // and the joystick's.
  Place(fxFishAI, localPosition, localEulerAngles, localScale);
}

void FishObject::SetFishAIFXLocalPosition(Vector3 value) { Pose(fxFishAI, &Transform::SetLocalPosition, value); }

void FishObject::SetFishAIFXLocalEulerAngles(Vector3 value) { Pose(fxFishAI, &Transform::SetLocalEulerAngles, value); }

void FishObject::SetFishAIFXLocalScale(Vector3 value) { Pose(fxFishAI, &Transform::SetLocalScale, value); }

void FishObject::SetFishAIFXColor(engine::Color color) { Tint(rendererFishAI, color); }

void FishObject::SetJoystickFXEnable(bool enable) {
  if (enable && !fxJoystick && fishingObject && Obtain(fxJoystick, fishingObject->actionHit.fxJoystick, transform())) {
    // Inactive children are searched as well, so the renderer is found even when the template has
    // its node switched off.
    rendererJoystick = fxJoystick->GetComponentInChildren<engine::Renderer>(engine::Inactive::Include);
  }
  Show(fxJoystick, enable);
}

void FishObject::SetJoystickFXInfo(Vector3 localPosition, Vector3 localEulerAngles, Vector3 localScale) {
  Place(fxJoystick, localPosition, localEulerAngles, localScale);
}

void FishObject::SetJoystickFXLocalPosition(Vector3 value) { Pose(fxJoystick, &Transform::SetLocalPosition, value); }

void FishObject::SetJoystickFXLocalEulerAngles(Vector3 value) {
  Pose(fxJoystick, &Transform::SetLocalEulerAngles, value);
}

void FishObject::SetJoystickFXLocalScale(Vector3 value) { Pose(fxJoystick, &Transform::SetLocalScale, value); }

void FishObject::SetJoystickFXColor(engine::Color color) { Tint(rendererJoystick, color); }

void FishObject::SetFishAIRangeFXEnable(bool enable) {
  if (enable && !fxFishAIRange && fishingObject &&
      Obtain(fxFishAIRange, fishingObject->actionHit.fxRange, transform())) {
    // The pose is set once, on creation, and the scale is left to the form that takes a range.
    fxFishAIRange->transform().SetLocalPosition(Vector3::Zero());
    fxFishAIRange->transform().SetLocalRotation({});
    rendererFishAIRange = fxFishAIRange->GetComponentInChildren<engine::Renderer>(engine::Inactive::Include);
  }
  Show(fxFishAIRange, enable);
}

void FishObject::SetFishAIRangeFXEnable(bool enable, float range, float visibleDistance, float visibleFactor) {
  SetFishAIRangeFXEnable(enable);
  // The range scales x and z and keeps y at 1, so a range of 3 gives (3, 1, 3).
  if (fxFishAIRange) fxFishAIRange->transform().SetLocalScale({range, 1, range});
  if (rendererFishAIRange) {
    // Stored and not yet applied: UpdateAI writes both values to the ring's material. Without a
    // renderer there is no material to receive them, so the old values stay.
    fxFishAIRangeVisibleDistance = visibleDistance;
    fxFishAIRangeVisibleFactor = visibleFactor;
  }
}

void FishObject::SetFishLandRangeFXEnable(bool enable) {
  if (enable && !fxFishLandRange && fishingObject &&
      Obtain(fxFishLandRange, fishingObject->actionHit.fxLandRange, transform())) {
    fxFishLandRange->transform().SetLocalPosition(Vector3::Zero());
    fxFishLandRange->transform().SetLocalRotation({});
  }
  Show(fxFishLandRange, enable);
}

void FishObject::SetFishLandRangeFXEnable(bool enable, float range) {
  SetFishLandRangeFXEnable(enable);
  if (fxFishLandRange) fxFishLandRange->transform().SetLocalScale({range, 1, range});
}

void FishObject::SetFishArrowsRotate(Vector3 pos, bool isActive) {
  if (!combatArrows) return;
  // Compares the squared length, so anything shorter than 0.00001 counts as zero and hides the
  // arrows, whatever `isActive` says.
  if (pos.sqrMagnitude() < 1e-10f) {
    combatArrows->node().SetActive(false);
    return;
  }
  // The arrows show when `isActive` is false. Their angles are set in either case, so they already
  // point the right way when shown later.
  combatArrows->node().SetActive(!isActive);
  combatArrows->SetLocalEulerAngles(pos);
}

void FishObject::SetRootLocalPosition(Vector3 position) { root->SetLocalPosition(position); }
void FishObject::SetRootLocalEulerAngles(Vector3 angles) { root->SetLocalEulerAngles(angles); }
void FishObject::SetRotate1LocalEulerAngles(Vector3 angles) { rotate1->SetLocalEulerAngles(angles); }
void FishObject::SetRotate2LocalEulerAngles(Vector3 angles) { rotate2->SetLocalEulerAngles(angles); }

void FishObject::TweenRootLocalMove(float delay, float duration, Vector3 position, int ease,
                                    engine::Callback<> callback) {
  // The tween belongs to `root`, as does the one from TweenRootLocalRotate, so StopTween and
  // OnReset end both at once. An empty callback is not attached.
  engine::Tween& tween = engine::tween::LocalMove(*root, position, duration).SetDelay(delay).SetEase(ease);
  if (callback) tween.OnComplete(std::move(callback));
}

void FishObject::TweenRootLocalRotate(float delay, float duration, Vector3 rotation, int ease) {
  engine::tween::LocalRotate(*root, rotation, duration).SetDelay(delay).SetEase(ease);
}

void FishObject::StopTween() { engine::tween::Kill(root); }

Vector3 FishObject::GetFishPosition() const { return root->localPosition(); }
Vector3 FishObject::GetFishEulerAngles() const { return root->localEulerAngles(); }
// Gives the direction in the arrow's local space, the reverse of UpdateAI, which turns the
// script's direction from that space into the world's. A direction set by a script thus reads back
// in the same terms, at length 1.
Vector3 FishObject::GetFishForward() const { return arrow->InverseTransformDirection(root->forward()).normalized(); }

int FishObject::GetFishHookIndex(int i) const {
  const auto fish = Slot(i);
  // An empty slot answers 1, so this result does not tell whether a fish is loaded.
  return fish ? fish->info.hookIndex : 1;
}

float FishObject::GetFishScale(int i) const {
  const auto fish = Slot(i);
  return fish ? fish->scale : 1;
}

void FishObject::CreateFishJumpFX(const std::shared_ptr<engine::Template>& effect, const Ref<Transform>& parent,
                                  float time, float size) {
  if (!effect) return;
  Node& instance = engine::Instantiate(*effect, parent ? Ref<Node>(&parent->node()) : nullptr);
  Place(&instance, Vector3::Zero(), Vector3::Zero(), Vector3::One() * size);
  // No field keeps this instance, so each jump makes a new one, and its running time is handed to
  // the FishingFX component.
  instance.AddComponent<FishingFX>().time = time;
}

// Places the root from the direction and position that the scripts stored, then updates the range
// ring's material. The direction is read in the arrow's space when there is an arrow, and as a
// world direction otherwise.
void FishObject::UpdateAI() {
  if (!root) return;
  const Vector3 direction = arrow ? arrow->TransformDirection(fishMoveDir) : fishMoveDir;
  root->SetForward(direction.normalized());
  root->SetLocalPosition(fishMovePos);
  if (const auto material = rendererFishAIRange ? rendererFishAIRange->material() : nullptr) {
    // The ring needs the world position, read after the move above; reading it earlier would leave
    // the ring one frame behind the fish.
    material->SetVector("_FishPos", engine::Vector4::From(root->position(), 0));
    material->SetFloat("_VisibleDistance", fxFishAIRangeVisibleDistance);
    material->SetFloat("_VisibleFactor", fxFishAIRangeVisibleFactor);
  }
}

// Swings the catch back and forth with a shrinking reach. The raw angle moves at a steady speed
// between the two limits, turning round at each: with a maximum of 20 and a time of 0.5 the speed
// is 40 per second, so one full sweep takes about a second.
void FishObject::UpdateRock() {
  const float previous = fishRockAngle;
  const float speed = fishRockSpeed;
  fishRockAngle = previous + speed * engine::Time().deltaTime();
  // The speed's sign is tested along with the limit. A frame that overshoots turns the swing once,
  // and the next one does not turn it again while the angle is still past the limit.
  if (speed > 0 && fishRockAngle >= fishRockAngleMax) {
    fishRockSpeed = -fishRockAngleMax / fishRockTime;
  } else if (speed < 0 && fishRockAngle <= -fishRockAngleMax) {
    fishRockSpeed = fishRockAngleMax / fishRockTime;
  }
  if (rotate1) {
    // The sine slows the swing near its ends: a raw angle of 10 with a maximum of 20 shows as
    // about 14.1, and 20 shows as 20. A maximum of 0 skips the division and gives no swing.
    const float swing =
        fishRockAngleMax > 0
            ? std::sin(fishRockAngle / fishRockAngleMax * std::numbers::pi_v<float> / 2) * fishRockAngleMax
            : 0;
    rotate1->SetLocalEulerAngles({swing, 0, 0});
  }
  // The product is zero or negative when the angle reaches or crosses the middle, so the reach
  // shrinks once per pass. With a factor of 0.9, a maximum of 20 drops to 18, and the next turn
  // takes its speed from the smaller value.
  if (previous * fishRockAngle <= 0) fishRockAngleMax *= fishRockAngleFactor;
}

void FishObject::OnInit() { fishMoveRange = 10; }

void FishObject::OnDispose() { ClearAllFish(); }

void FishObject::OnReset() {
  fightHP = -1;
  ClearAllFish();
  engine::tween::Kill(root);
}

void FishObject::OnSetStatus(FISHING_STATUS status, int) {
  switch (status) {
    case FISHING_STATUS::Idle:
      if (rotate1) rotate1->SetLocalEulerAngles(Vector3::Zero());
      if (rotate2) rotate2->SetLocalEulerAngles(Vector3::Zero());
      SetFishSplashFXEnable(false);
      break;
    case FISHING_STATUS::Cast:
      // Fish left from the last round are removed before a new cast, which also sends their hooks
      // home and cancels their landing timers.
      ClearAllFish();
      SetFishSplashFXEnable(false);
      break;
    case FISHING_STATUS::Watch: SetFishSplashFXEnable(false); break;
    case FISHING_STATUS::Hit: SetFishSplashFXEnable(true); break;
    case FISHING_STATUS::Fight:
      UpdateFishs(false, FishAnimationName::Swim);
      // Run once here so the root already has its position and direction before the first
      // per-frame update.
      UpdateAI();
      // A first report of 100 in the new fight therefore counts as no change, and a report of 0 is
      // seen as a death even if the last fight ended at 0.
      fightHP = 100;
      SetFishSplashFXEnable(true);
      break;
    case FISHING_STATUS::Success:
      // Starts the catch at rest: with no reach and no speed, UpdateRock leaves it still until
      // other values are set. The time is a divisor there, so it is not set to 0.
      fishRockAngle = 0, fishRockAngleMax = 0, fishRockAngleFactor = 0, fishRockTime = 100, fishRockSpeed = 0;
      UpdateFishs(true,
                  fishingObject && fishingObject->SuccessType != 0 ? FishAnimationName::Fly2 : FishAnimationName::Fly);
      SetFishSplashFXEnable(false);
      break;
    case FISHING_STATUS::Show: UpdateFishs(true, FishAnimationName::Idle); break;
    case FISHING_STATUS::Failure:
      // Hides the fish already loaded; one that SetFish loads during this status is shown jumping
      // instead.
      UpdateFishs(false, FishAnimationName::Idle);
      SetFishSplashFXEnable(false);
      break;
  }
}

// Steers the root during a fight and rocks it in Success and Show. A position or direction stored
// in another status has no effect until a fight begins.
void FishObject::OnUpdateStatus() {
  switch (fishingStatus) {
    case FISHING_STATUS::Fight: UpdateAI(); break;
    case FISHING_STATUS::Success:
    case FISHING_STATUS::Show: UpdateRock(); break;
    default: break;
  }
}

}  // namespace Fishing::Fish
