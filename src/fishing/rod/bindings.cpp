/*
 * Publishes the rod, its blender, its character and its helpers to scripts by name.
 * RegisterRodTypes only fills the table it is handed. The strings are what scripts depend on, and
 * the compiler does not check them, so they must stay as they are even when a C++ member is
 * renamed. Where a C++ name has several forms, Overload names the parameter types, since the bare
 * member pointer would be ambiguous.
 */
#include "fishing/bindings.h"
#include "engine/core/describe.h"
#include "fishing/rod/rod_object.h"
#include "fishing/rod/rod_utils.h"
#include "fishing/view/fishing_object.h"

namespace Fishing::Rod {

using namespace engine;

void RegisterRodTypes(Types& types) {
  // No entries of its own, as the class adds nothing to Character; the second template argument
  // names that base.
  types.Component<FishingCharacter, Core::CharacterX::Character>("Fishing.Rod.FishingCharacter");
  // Registered as a Class, not a Component: it derives from engine::Object and sits on no node.
  // `_Mat` is null until SetAvatar meets a main renderer with two materials.
  types.Class<RodBlender>("Fishing.Rod.RodBlender")
      .Member("_Mat", &RodBlender::_Mat)
      .Method("SetAvatar", &RodBlender::SetAvatar)
      .Method("SetBlendFactor", &RodBlender::SetBlendFactor);
  // The animator states that RodObject plays. An aniType of 0 picks Idle and Cast, any other value
  // Idle2 and Cast2; Break replaces Failure for one failure type.
  types.Statics("Fishing.Rod.RodAnimationName")
      .Constant("Idle", RodAnimationName::Idle)
      .Constant("Idle2", RodAnimationName::Idle2)
      .Constant("Cast", RodAnimationName::Cast)
      .Constant("Cast2", RodAnimationName::Cast2)
      .Constant("Failure", RodAnimationName::Failure)
      .Constant("Break", RodAnimationName::Break);
  // GetBoneRotateValue is the function BoneRotate bends with, so scripts get the same values from
  // it. The two IsEqual forms share a name but differ in argument types, numbers or vectors.
  types.Statics("Fishing.Rod.RodUtils")
      .Static("GetBoneRotateValue", &RodUtils::GetBoneRotateValue)
      .Static("IsEqual", Overload<float, float, float>(&RodUtils::IsEqual))
      .Static("IsEqual", Overload<Vector3, Vector3, float>(&RodUtils::IsEqual));

  // The view is spelled "fishingObject" here, with a small f, unlike in the line and box types.
  // The bone lists can be written by scripts, which is why RodObject compares their lengths before
  // it poses the rod. Reading RodCharacter makes the character on first use and needs `root`. The
  // Update methods are the same steps that OnUpdateStatus runs, so a script that calls one poses
  // the rod an extra time in that frame.
  types.Component<RodObject, BaseObject>("Fishing.Rod.RodObject")
      .Field("fishingObject", &RodObject::fishingObject)
      .Field("root", &RodObject::root)
      .Field("characterParent", &RodObject::characterParent)
      .Field("joystickOriginAngle", &RodObject::joystickOriginAngle)
      .Field("joystickHorizontalMaxAngle", &RodObject::joystickHorizontalMaxAngle)
      .Field("joystickVerticalDownAngle", &RodObject::joystickVerticalDownAngle)
      .Field("joystickVerticalUpAngle", &RodObject::joystickVerticalUpAngle)
      .Member("boneList", &RodObject::boneList)
      .Member("rodBlender", &RodObject::rodBlender)
      .Member("boneOriginEulerAngles", &RodObject::boneOriginEulerAngles)
      .Member("boneOriginPositionList", &RodObject::boneOriginPositionList)
      .Member("boneRotateAngleList", &RodObject::boneRotateAngleList)
      .Member("joystickFollowPositionSucc", &RodObject::joystickFollowPositionSucc)
      .Member("joystickFollowPosition", &RodObject::joystickFollowPosition)
      .Member("joystickFollowFactor", &RodObject::joystickFollowFactor)
      .Member("joystickVerticalMoveFactor", &RodObject::joystickVerticalMoveFactor)
      .Member("joystickHorizontalMoveFactor", &RodObject::joystickHorizontalMoveFactor)
      .Member("boneBendIndex", &RodObject::boneBendIndex)
      .Member("boneBendLength", &RodObject::boneBendLength)
      .Member("boneBendMax", &RodObject::boneBendMax)
      .Member("boneBendFactor", &RodObject::boneBendFactor)
      .Member("vibrateBoneIndex", &RodObject::vibrateBoneIndex)
      .Member("vibrateFrequency", &RodObject::vibrateFrequency)
      .Member("vibrateIntensity", &RodObject::vibrateIntensity)
      .Member("rodLengthType", &RodObject::rodLengthType)
      .Member("rodLengthScale", &RodObject::rodLengthScale)
      .Member("rodPullForce", &RodObject::rodPullForce)
      .ReadOnly("RodCharacter", [](RodObject& rod) { return Ref<FishingCharacter>(rod.RodCharacter()); })
      .Method("SetRodAvatar", &RodObject::SetRodAvatar)
      .Method("SetRodMaterial", &RodObject::SetRodMaterial)
      .Method("SetRodStampTexture", &RodObject::SetRodStampTexture)
      .Method("SetFloatMaterial", &RodObject::SetFloatMaterial)
      .Method("SetFloatStampTexture", &RodObject::SetFloatStampTexture)
      .Method("SetHookMaterial", &RodObject::SetHookMaterial)
      .Method("SetRodRendererEnable", &RodObject::SetRodRendererEnable)
      .Method("SetFloatsRendererEnable", &RodObject::SetFloatsRendererEnable)
      .Method("SetHookRendererEnable", &RodObject::SetHookRendererEnable)
      .Method("SetRodAnimatorEnable", Overload<bool, const engine::MaybeText&>(&RodObject::SetRodAnimatorEnable))
      .Method("SetRodAnimatorEnable", Overload<bool>(&RodObject::SetRodAnimatorEnable))
      .Method("SetRootLocalPosition", &RodObject::SetRootLocalPosition)
      .Method("SetRodLengthType", &RodObject::SetRodLengthType)
      // Both forms take three numbers, so the scripts always reach the first.
      .Method("SetRodBendInfo", Overload<int, float, float>(&RodObject::SetRodBendInfo))
      .Method("SetRodVibrateInfo", &RodObject::SetRodVibrateInfo)
      .Method("SetRodBlendFactor", &RodObject::SetRodBlendFactor)
      .Method("SetRodPullForce", &RodObject::SetRodPullForce)
      .Method("SetRodBendIndex", &RodObject::SetRodBendIndex)
      .Method("SetJoystickFollowPosition", &RodObject::SetJoystickFollowPosition)
      .Method("SetJoystickFollowPositionDirectory", &RodObject::SetJoystickFollowPositionDirectory)
      .Method("SetJoystickFollowFactor", &RodObject::SetJoystickFollowFactor)
      .Method("SetJoystickMoveFactor", &RodObject::SetJoystickMoveFactor)
      .Method("GetRodForward", &RodObject::GetRodForward)
      .Method("UpdateAniType", &RodObject::UpdateAniType)
      .Method("ResetBoneRotateInfo", &RodObject::ResetBoneRotateInfo)
      .Method("HandleRotate", &RodObject::HandleRotate)
      .Method("BoneRotate", &RodObject::BoneRotate)
      .Method("BoneVibrate", &RodObject::BoneVibrate)
      .Method("UpdateHit", &RodObject::UpdateHit)
      .Method("UpdateFight", &RodObject::UpdateFight)
      .Method("UpdateSuccess", &RodObject::UpdateSuccess)
      .Method("UpdateShow", &RodObject::UpdateShow);
}

}  // namespace Fishing::Rod
