#pragma once

#include <memory>
#include <vector>

#include "fishing/rod/fishing_character.h"
#include "fishing/rod/rod_blender.h"
#include "fishing/view/base_object.h"

namespace Fishing {
class FishingObject;
}

namespace Fishing::Rod {

/// The rod animator's states.
namespace RodAnimationName {
inline constexpr const char* Idle = "Idle";
inline constexpr const char* Idle2 = "Idle2";
inline constexpr const char* Cast = "Cast";
inline constexpr const char* Cast2 = "Cast2";
inline constexpr const char* Failure = "Failure";
inline constexpr const char* Break = "Break";
}  // namespace RodAnimationName

/// The fishing rod: plays its animator while the cast is prepared and thrown, and from the hit on bends toward the
/// hooked fish, turns its handle after the joystick and quivers. Its model's bones go to the line, and its hook mesh
/// to the hooked fish.
///
/// Angles are degrees. The bend reads each bone's rotation of the previous frame, so it settles over a few frames.
class RodObject : public BaseObject {
 public:
  using Transforms = std::vector<engine::Ref<engine::Transform>>;
  using Vectors = std::vector<engine::Vector3>;

  static constexpr int kBoneCount = 22;

  engine::Ref<FishingObject> fishingObject;
  engine::Ref<engine::Transform> root;
  engine::Ref<engine::Transform> characterParent;
  float joystickOriginAngle = 0;
  float joystickHorizontalMaxAngle = 0;  ///< Per unit of joystick x.
  float joystickVerticalDownAngle = 0;   ///< Per unit of a positive joystick z.
  float joystickVerticalUpAngle = 0;     ///< Per unit of a zero or negative joystick z.

  /// Handle first, tip last. Empty until an avatar is bound.
  Transforms boneList;
  std::shared_ptr<RodBlender> rodBlender = std::make_shared<RodBlender>();
  engine::Vector3 boneOriginEulerAngles;
  /// World positions of the straightened bones, from the last bone reset.
  Vectors boneOriginPositionList;
  /// The local Euler angles last given to each bone.
  Vectors boneRotateAngleList;
  engine::Vector3 joystickFollowPositionSucc;
  /// The smoothed joystick: x horizontal, z vertical.
  engine::Vector3 joystickFollowPosition;
  float joystickFollowFactor = 10;
  float joystickVerticalMoveFactor = 1;
  float joystickHorizontalMoveFactor = 1;
  int boneBendIndex = 1;  ///< The last bone that stays straight.
  float boneBendLength = 2;
  int boneBendMax = 0;  ///< Kept for the scripts; the bend measures to the tip.
  float boneBendFactor = 1;
  int vibrateBoneIndex = 1;
  float vibrateFrequency = 60;  ///< Radians per second.
  float vibrateIntensity = 0.5f;
  int rodLengthType = 0;  ///< 0 a short rod, else a long one.
  float rodLengthScale = 1;
  float rodPullForce = 0;

  FishingCharacter& RodCharacter();

  RodObject& SetRodAvatar(const engine::MaybeText& avatarName);
  RodObject& SetRodMaterial(const engine::MaybeText& materialName);
  RodObject& SetRodStampTexture(const engine::MaybeText& textureName);
  RodObject& SetFloatMaterial(const engine::MaybeText& materialName);
  RodObject& SetFloatStampTexture(const engine::MaybeText& textureName);
  /// Also hands the hook's material to the hooked fish's hook models.
  RodObject& SetHookMaterial(const engine::MaybeText& materialName);
  RodObject& SetRodRendererEnable(bool enable);
  RodObject& SetFloatsRendererEnable(bool enable);
  RodObject& SetHookRendererEnable(bool enable);
  RodObject& SetRodAnimatorEnable(bool enable, const engine::MaybeText& name);
  RodObject& SetRodAnimatorEnable(bool enable);
  RodObject& SetRootLocalPosition(engine::Vector3 localPosition);
  RodObject& SetRodLengthType(int type);
  RodObject& SetRodBendInfo(int startBendBoneIndex, float bendLength, float bendFactor);
  /// The form that names the bone to measure to, which the bend does not read. The scripts, whose numbers are all
  /// alike, always reach the other form.
  RodObject& SetRodBendInfo(int startBendBoneIndex, int calculateBendBoneIndex, float bendFactor);
  RodObject& SetRodVibrateInfo(int startVibrateBoneIndex, float vibrateFrequency, float vibrateIntensity);
  RodObject& SetRodBlendFactor(float factor);
  RodObject& SetRodPullForce(float force);
  RodObject& SetRodBendIndex(int) { return *this; }
  /// One smoothing step toward the pushed position, by the frame time: the scripts push once a frame.
  RodObject& SetJoystickFollowPosition(engine::Vector3 position);
  RodObject& SetJoystickFollowPositionDirectory(engine::Vector3 position);
  RodObject& SetJoystickFollowFactor(float factor);
  RodObject& SetJoystickMoveFactor(float vfactor, float hfactor);
  /// The handle's −x axis in `root`'s space.
  engine::Vector3 GetRodForward() const;
  void UpdateAniType();

  /// Straightens the rod and records the rest pose. In Hit and Fight the handle lies at (0, 90, 0).
  void ResetBoneRotateInfo();
  void HandleRotate();
  void BoneRotate();
  void BoneVibrate();
  void UpdateHit() { UpdateFight(); }
  void UpdateFight();
  void UpdateSuccess();
  void UpdateShow();

  /// The bones are bound and their model still lives.
  bool HasBones() const;
  /// The bones, and a recorded pose for each of them: what turning, bending and quivering work on. The scripts can
  /// set the lists beside the bones to any length; until the next bone reset the rod then stands as it is.
  bool HasPose() const;

 protected:
  void OnInit() override;
  void OnDispose() override;
  void OnPause() override;
  void OnResume() override;
  void OnReset() override;
  void OnSetStatus(States::FISHING_STATUS status, int type) override;
  void OnUpdateStatus() override;

 private:
  /// The view's fish anchor, when there is one.
  engine::Ref<engine::Transform> FishRoot() const;
  /// What the handle aims at: the first hook's head when it is not below the anchor, else the anchor.
  engine::Vector3 AimPoint(engine::Transform& fishRoot) const;
  /// Whether the avatar's animator is there to take a speed.
  bool HasAnimator();
  /// Shows the rod, float and hooks as given, then switches the animator and plays `state` when it is on.
  void Present(bool rod, bool floats, bool animator, const char* state = nullptr);

  engine::Ref<FishingCharacter> _RodCharacter;
};

}  // namespace Fishing::Rod
