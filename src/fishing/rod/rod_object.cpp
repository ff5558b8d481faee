/*
 * Poses the fishing rod and shows the parts of its avatar that suit each fishing status.
 * SetRodAvatar binds the bones, records their straight pose and hands the avatar on to the
 * blender, the line and the fish. After that OnSetStatus sets a status up once and OnUpdateStatus
 * runs its step: HandleRotate turns bone 0 by joystick and fish, BoneRotate bends the others
 * towards the fish, and in the fight BoneVibrate adds a quiver. The steps share boneList,
 * boneOriginPositionList and boneRotateAngleList, indexed by bone number.
 */
#include "fishing/rod/rod_object.h"

#include <cmath>

#include "engine/math/scalar.h"
#include "engine/world/clock.h"
#include "engine/world/node.h"
#include "fishing/fish/fish_object.h"
#include "fishing/line/line_object.h"
#include "fishing/rod/rod_utils.h"
#include "fishing/view/fishing_object.h"

namespace Fishing::Rod {

using engine::Ref;
using engine::Transform;
using engine::Vector3;
using States::FISHING_STATUS;

namespace {

// The sub-renderers of the rod avatar.
constexpr int kRodRenderer = 0;
constexpr int kFloatRenderer = 1;
constexpr int kHookRenderer = 2;
// Gets its material and is shown or hidden together with kHookRenderer.
constexpr int kSecondHookRenderer = 3;

// The break animation belongs to a failure type past the named ones.
constexpr int kBreakFailureType = 6;

}  // namespace

FishingCharacter& RodObject::RodCharacter() { return ObtainCharacter(_RodCharacter, *root, "RodCharacter"); }

RodObject& RodObject::SetRodAvatar(const engine::MaybeText& avatarName) {
  FishingCharacter& character = RodCharacter();
  WearAvatar(character, avatarName, characterParent);
  const Ref<Core::CharacterX::Avatar> avatar = character.Avatar();
  if (!avatar) return *this;

  // An avatar with too few bones leaves nulls at the end, so HasBones is false and the posing
  // steps do nothing.
  boneList.assign(kBoneCount, nullptr);
  for (int i = 0; i < kBoneCount && i < static_cast<int>(avatar->_FashionBones.size()); ++i) {
    boneList[i] = avatar->_FashionBones[i];
  }
  boneRotateAngleList.assign(kBoneCount, Vector3::Zero());
  boneOriginPositionList.assign(kBoneCount, Vector3::Zero());
  boneBendMax = kBoneCount - 1;
  // Must follow the filling of boneList, as it records the pose of the new bones.
  ResetBoneRotateInfo();

  // The scripts may have taken the blender away.
  if (rodBlender) rodBlender->SetAvatar(avatar);
  // The line and the fish use parts of this same model, so they need each new avatar too; the line
  // takes its bones from LineObject::kFirstRodBone on.
  if (fishingObject && fishingObject->line) fishingObject->line->SetRodAvatar(avatar);
  if (fishingObject && fishingObject->fish) fishingObject->fish->SetHookAvatar(avatar);
  return *this;
}

RodObject& RodObject::SetRodMaterial(const engine::MaybeText& materialName) {
  RodCharacter().SetSubRenderMaterial(kRodRenderer, materialName);
  return *this;
}

RodObject& RodObject::SetRodStampTexture(const engine::MaybeText& textureName) {
  RodCharacter().SetSubRenderStampTexture(kRodRenderer, textureName);
  return *this;
}

RodObject& RodObject::SetFloatMaterial(const engine::MaybeText& materialName) {
  RodCharacter().SetSubRenderMaterial(kFloatRenderer, materialName);
  return *this;
}

RodObject& RodObject::SetFloatStampTexture(const engine::MaybeText& textureName) {
  RodCharacter().SetSubRenderStampTexture(kFloatRenderer, textureName);
  return *this;
}

RodObject& RodObject::SetHookMaterial(const engine::MaybeText& materialName) {
  FishingCharacter& character = RodCharacter();
  character.SetSubRenderMaterial(kHookRenderer, materialName);
  character.SetSubRenderMaterial(kSecondHookRenderer, materialName);
  // Read back after the material is set, so that the fish's hooks get what the rod's hook now
  // wears.
  const auto hook = character.GetSubRender(kHookRenderer);
  if (hook && hook->Renderer() && fishingObject && fishingObject->fish) {
    fishingObject->fish->SetHookMaterial(hook->Renderer()->sharedMaterial());
  }
  return *this;
}

RodObject& RodObject::SetRodRendererEnable(bool enable) {
  RodCharacter().SetSubRenderEnable(kRodRenderer, enable);
  return *this;
}

RodObject& RodObject::SetFloatsRendererEnable(bool enable) {
  RodCharacter().SetSubRenderEnable(kFloatRenderer, enable);
  return *this;
}

RodObject& RodObject::SetHookRendererEnable(bool enable) {
  RodCharacter().SetSubRenderEnable(kHookRenderer, enable);
  RodCharacter().SetSubRenderEnable(kSecondHookRenderer, enable);
  return *this;
}

RodObject& RodObject::SetRodAnimatorEnable(bool enable, const engine::MaybeText& name) {
  SetRodAnimatorEnable(enable);
  // Without a name only the animator's switch changes, not its state.
  if (name) RodCharacter().SetAnimatorName(*name);
  return *this;
}

RodObject& RodObject::SetRodAnimatorEnable(bool enable) {
  RodCharacter().SetAnimatorEnable(enable);
  return *this;
}

RodObject& RodObject::SetRootLocalPosition(Vector3 localPosition) {
  root->SetLocalPosition(localPosition);
  return *this;
}

RodObject& RodObject::SetRodLengthType(int type) {
  rodLengthType = type;
  return *this;
}

RodObject& RodObject::SetRodBendInfo(int startBendBoneIndex, float bendLength, float bendFactor) {
  boneBendIndex = startBendBoneIndex;
  boneBendLength = bendLength;
  boneBendFactor = bendFactor;
  return *this;
}

// The type of the second argument picks the form: (1, 2, 1.f) lands here and sets boneBendMax, (1,
// 2.f, 1.f) sets boneBendLength.
RodObject& RodObject::SetRodBendInfo(int startBendBoneIndex, int calculateBendBoneIndex, float bendFactor) {
  boneBendIndex = startBendBoneIndex;
  boneBendMax = calculateBendBoneIndex;
  boneBendFactor = bendFactor;
  return *this;
}

RodObject& RodObject::SetRodVibrateInfo(int startVibrateBoneIndex, float frequency, float intensity) {
  vibrateBoneIndex = startVibrateBoneIndex;
  vibrateFrequency = frequency;
  vibrateIntensity = intensity;
  return *this;
}

RodObject& RodObject::SetRodBlendFactor(float factor) {
  if (rodBlender) rodBlender->SetBlendFactor(factor);
  return *this;
}

RodObject& RodObject::SetRodPullForce(float force) {
  rodPullForce = force;
  return *this;
}

RodObject& RodObject::SetJoystickFollowPosition(Vector3 position) {
  // Each call covers deltaTime * joystickFollowFactor of the way left. At 0.02 s and the default
  // factor of 10 that is a fifth, so from 0 towards 1 it reaches 0.2, then 0.36.
  joystickFollowPosition =
      engine::Lerp(joystickFollowPosition, position, engine::Time().deltaTime() * joystickFollowFactor);
  return *this;
}

RodObject& RodObject::SetJoystickFollowPositionDirectory(Vector3 position) {
  joystickFollowPosition = position;
  return *this;
}

RodObject& RodObject::SetJoystickFollowFactor(float factor) {
  joystickFollowFactor = factor;
  return *this;
}

RodObject& RodObject::SetJoystickMoveFactor(float vfactor, float hfactor) {
  joystickVerticalMoveFactor = vfactor;
  joystickHorizontalMoveFactor = hfactor;
  return *this;
}

Vector3 RodObject::GetRodForward() const {
  // The zero vector here means that there is no direction.
  if (!HasBones()) return Vector3::Zero();
  const Vector3 back = boneList[0]->TransformDirection(Vector3::Left());
  return root->InverseTransformDirection(back).normalized();
}

void RodObject::UpdateAniType() {
  // During a cast a new aniType waits for the next OnSetStatus rather than break into the
  // animation.
  if (!isActive() || fishingStatus != FISHING_STATUS::Idle) return;
  const bool second = fishingObject && fishingObject->aniType != 0;
  SetRodAnimatorEnable(true, second ? RodAnimationName::Idle2 : RodAnimationName::Idle);
}

bool RodObject::HasBones() const {
  if (boneList.empty()) return false;
  // Dispose destroys the model with its bones; until the next avatar they count as none.
  for (const auto& bone : boneList) {
    if (!bone) return false;
  }
  return true;
}

// Scripts can give the lists another length, so each step that indexes them by bone number asks
// here first.
bool RodObject::HasPose() const {
  return HasBones() && boneOriginPositionList.size() == boneList.size() &&
         boneRotateAngleList.size() == boneList.size();
}

// Straightens the rod and records that pose for the other steps. It reads fishingStatus, so on
// entering Hit that field must already hold the new status for bone 0 to get its quarter turn.
void RodObject::ResetBoneRotateInfo() {
  if (!HasBones()) return;
  const bool striking = fishingStatus == FISHING_STATUS::Hit || fishingStatus == FISHING_STATUS::Fight;
  // Every entry is recorded afresh, so lists that the scripts have set to another length take the bones' again.
  boneOriginPositionList.resize(boneList.size());
  boneRotateAngleList.resize(boneList.size());
  for (std::size_t i = 0; i < boneList.size(); ++i) {
    Transform& bone = *boneList[i];
    if (i == 0 && striking) {
      // The parent's own turn would add to bone 0's 90 degrees, so it is zeroed first.
      if (const Ref<Transform> holder = bone.parent()) holder->SetLocalEulerAngles(Vector3::Zero());
      bone.SetLocalEulerAngles({0, 90, 0});
    } else {
      bone.SetLocalEulerAngles(Vector3::Zero());
    }
    // Going up from bone 0, any earlier bone that this one hangs from is already straight.
    // BoneRotate measures along these positions, not along the bent rod.
    boneOriginPositionList[i] = bone.position();
    boneRotateAngleList[i] = bone.localEulerAngles();
  }
  boneOriginEulerAngles = boneList[0]->localEulerAngles();
}

Ref<Transform> RodObject::FishRoot() const {
  if (!fishingObject || !fishingObject->fish) return nullptr;
  return fishingObject->fish->root;
}

// Call it only after FishRoot has returned a transform, since it follows fishingObject->fish
// unchecked. The first hook's head is the aim unless it lies below the root: with the root at y 1,
// a head at 1.2 is aimed at, one at 0.8 is not.
Vector3 RodObject::AimPoint(Transform& fishRoot) const {
  const Vector3 anchor = fishRoot.position();
  const auto& hooks = fishingObject->fish->hookObjectList;
  if (!hooks.empty() && hooks[0] && hooks[0]->Head) {
    const Vector3 head = hooks[0]->Head->position();
    if (head.y >= anchor.y) return head;
  }
  return anchor;
}

void RodObject::HandleRotate() {
  if (!HasPose()) return;
  Transform& handle = *boneList[0];
  // Starting from the recorded angles keeps the turns below from piling up from step to step.
  handle.SetLocalEulerAngles(boneOriginEulerAngles);

  const float z = joystickFollowPosition.z;
  // The move factor counts only when z is not positive. With an origin angle of 60 and a down
  // angle of 20, z at 0.5 gives a roll of 10 and a turn of -50; with an up angle of 20 and a
  // factor of 1, z at -0.5 gives -70.
  const float roll = z > 0 ? z * joystickVerticalDownAngle : z * joystickVerticalUpAngle * joystickVerticalMoveFactor;
  handle.Rotate(Vector3{0, 0, -(joystickOriginAngle - roll)});

  const Ref<Transform> fishRoot = FishRoot();
  const float x = joystickFollowPosition.x;
  const float f = fishRoot ? fishRoot->localPosition().x : 0;
  // Zero counts as both sides, so without a fish the yaw is never scaled. With a maximum of 40
  // degrees and a factor of 0.5, x at 0.5 yaws 20 on the fish's side and 10 against it.
  const bool sameSide = (x >= 0 && f >= 0) || (x <= 0 && f <= 0);
  const float yaw = x * joystickHorizontalMaxAngle * (sameSide ? 1 : joystickHorizontalMoveFactor);
  handle.Rotate(Vector3{0, yaw, 0});

  if (fishRoot) {
    const Vector3 away = (handle.position() - AimPoint(*fishRoot)).normalized();
    const Vector3 d = handle.InverseTransformDirection(away);
    // Without x, only what a turn about the handle's x axis can change is left. Angle carries no
    // sign, so n.z supplies it: {0, 0.6, 0.8} pitches by about 53 degrees, {0, 0.6, -0.8} by about
    // -53.
    const Vector3 n = Vector3{0, d.y, d.z}.normalized();
    const float pitch = engine::Angle(n, Vector3::Up());
    handle.Rotate(Vector3{n.z >= 0 ? pitch : -pitch, 0, 0});
  }
  boneRotateAngleList[0] = handle.localEulerAngles();
}

void RodObject::BoneRotate() {
  if (!HasPose()) return;
  const int last = static_cast<int>(boneList.size()) - 1;
  // An index that names no bone leaves the whole rod straight rather than reading past the lists.
  const bool bends = boneBendIndex >= 0 && boneBendIndex <= last;
  const Ref<Transform> fishRoot = FishRoot();
  // The straight length from the first bending bone to the last, scaled: 3 units at the default
  // boneBendLength of 2 give 6.
  const float L =
      bends ? engine::Distance(boneOriginPositionList[last], boneOriginPositionList[boneBendIndex]) * boneBendLength
            : 0;
  // Bone 0 belongs to HandleRotate. Bones up to boneBendIndex are set straight, as are all of them
  // when there is no fish.
  for (int i = 1; i <= last; ++i) {
    Transform& bone = *boneList[i];
    float angle = 0;
    if (bends && i > boneBendIndex && fishRoot) {
      const float x = engine::Distance(boneOriginPositionList[i], boneOriginPositionList[boneBendIndex]);
      const float k = engine::Clamp01(RodUtils::GetBoneRotateValue(L, x) * boneBendFactor);
      // Read before the bone gets its new angle, so its present turn still counts. A fish at y 0
      // or above leaves the bone straight; p at {-1, -1, 0} is 45 degrees from Left, which a k of
      // 0.5 turns into a bend of 22.5.
      const Vector3 p = bone.InverseTransformPoint(fishRoot->position());
      if (p.y < 0) angle = k * engine::Angle(Vector3::Left(), Vector3{p.x, p.y, 0}.normalized());
    }
    bone.SetLocalEulerAngles({0, 0, angle});
    boneRotateAngleList[i] = bone.localEulerAngles();
  }
}

void RodObject::BoneVibrate() {
  if (!HasPose() || vibrateBoneIndex < 0 || vibrateBoneIndex >= static_cast<int>(boneList.size())) return;
  Transform& bone = *boneList[vibrateBoneIndex];
  const Vector3 angles = bone.localEulerAngles();
  // The phase is in radians, so the default frequency of 60 gives about 9.5 swings a second, each
  // within half a degree at the default intensity.
  const float quiver = std::sin(engine::Time().time() * vibrateFrequency) * vibrateIntensity;
  // Added to the recorded z rather than the current one, so the quiver swings about the bend and
  // does not build up.
  bone.SetLocalEulerAngles({angles.x, angles.y, quiver + boneRotateAngleList[vibrateBoneIndex].z});
}

void RodObject::UpdateFight() {
  HandleRotate();
  BoneRotate();
  // Last, because BoneRotate overwrites the angle that the quiver is added to.
  BoneVibrate();
}

void RodObject::UpdateSuccess() {
  const auto& record = fishingObject->actionSuccess;
  // A landing of no length is over at once.
  const float t = record.N_CameraLandDuration > 0 ? std::min(1.f, statusTick / record.N_CameraLandDuration) : 1;
  // Starts from the position saved on entering Success, so progress is even: 0.5 s into a landing
  // of 2 s, t is 0.25 and a quarter of the way is done.
  joystickFollowPosition = engine::Lerp(joystickFollowPositionSucc, record.N_RodJoystickFollowPosition, t);
  HandleRotate();
  BoneRotate();
}

void RodObject::UpdateShow() {
  HandleRotate();
  BoneRotate();
}

// The controller can be there without an animator, so both are checked.
bool RodObject::HasAnimator() {
  const auto animator = RodCharacter().AnimatorCtrl();
  return animator && animator->Animator();
}

// Shows or hides the rod's parts and switches the animator; the rod's own hooks are hidden in
// every case. `state` counts only with the animator on. Hit, Fight, Success and Show, whose steps
// run each update, all turn it off.
void RodObject::Present(bool rod, bool floats, bool animator, const char* state) {
  SetRodRendererEnable(rod);
  SetFloatsRendererEnable(floats);
  SetHookRendererEnable(false);
  if (animator && state) {
    SetRodAnimatorEnable(true, state);
  } else {
    SetRodAnimatorEnable(animator);
  }
}

// Puts the tuning back to its defaults, so what scripts set here does not outlive another Init.
void RodObject::OnInit() {
  boneBendFactor = 1;
  vibrateBoneIndex = 1;
  vibrateFrequency = 60;
  vibrateIntensity = 0.5f;
  joystickFollowFactor = 10;
  joystickVerticalMoveFactor = 1;
  joystickHorizontalMoveFactor = 1;
  boneBendIndex = 1;
  boneBendLength = 2;
}

void RodObject::OnDispose() {
  // A dispose during a pause finds the speed at 0; it is restored while the animator can still be
  // reached.
  if (HasAnimator()) RodCharacter().SetAnimatorSpeed(1);
  RodCharacter().ClearAvatar();
}

void RodObject::OnPause() {
  if (HasAnimator()) RodCharacter().SetAnimatorSpeed(0);
}

void RodObject::OnResume() {
  if (HasAnimator()) RodCharacter().SetAnimatorSpeed(1);
}

void RodObject::OnReset() {
  ResetBoneRotateInfo();
  // A reset may also come during a pause, which stopped the animator.
  if (HasAnimator()) RodCharacter().SetAnimatorSpeed(1);
}

void RodObject::OnSetStatus(FISHING_STATUS status, int type) {
  const bool second = fishingObject && fishingObject->aniType != 0;
  switch (status) {
    case FISHING_STATUS::Idle:
      Present(true, true, true, second ? RodAnimationName::Idle2 : RodAnimationName::Idle);
      break;
    case FISHING_STATUS::Cast: {
      if (HasAnimator()) {
        // A cast of no length, or a negative one, plays at the normal speed rather than at an infinite one.
        const float factor = fishingObject ? fishingObject->castTimeFactor : 1;
        // Set before Present names the cast state. A factor of 2 gives a SpeedFactor of 0.5, one
        // of 0.5 gives 2.
        RodCharacter().SetAnimatorFloat("SpeedFactor", factor > 0 ? 1 / factor : 1);
      }
      Present(true, true, true, second ? RodAnimationName::Cast2 : RodAnimationName::Cast);
      break;
    }
    case FISHING_STATUS::Watch: Present(true, false, false); break;
    case FISHING_STATUS::Hit:
      // The hit starts from a centred joystick and a straight rod, so both are reset before its
      // first step.
      joystickFollowPosition = Vector3::Zero();
      ResetBoneRotateInfo();
      Present(true, false, false);
      UpdateHit();
      break;
    case FISHING_STATUS::Fight:
      Present(true, false, false);
      UpdateFight();
      break;
    case FISHING_STATUS::Success:
      // Saved once here, since UpdateSuccess overwrites joystickFollowPosition at each step.
      joystickFollowPositionSucc = joystickFollowPosition;
      Present(fishingObject && fishingObject->SuccessType == 0, false, false);
      break;
    case FISHING_STATUS::Show: Present(false, false, false); break;
    case FISHING_STATUS::Failure:
      // Takes out the bend that the fight left before the animator is switched on.
      ResetBoneRotateInfo();
      Present(true, false, true, type == kBreakFailureType ? RodAnimationName::Break : RodAnimationName::Failure);
      break;
  }
}

// For the statuses not named here, what OnSetStatus set up stands until the next change.
void RodObject::OnUpdateStatus() {
  switch (fishingStatus) {
    case FISHING_STATUS::Hit: UpdateHit(); break;
    case FISHING_STATUS::Fight: UpdateFight(); break;
    case FISHING_STATUS::Success: UpdateSuccess(); break;
    case FISHING_STATUS::Show: UpdateShow(); break;
    default: break;
  }
}

}  // namespace Fishing::Rod
