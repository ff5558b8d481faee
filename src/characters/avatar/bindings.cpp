/*
 * Describes the avatar, its five controllers and their slots to the engine's type table, with the
 * members that can be reached by name. RegisterAvatarTypes is the one way in and runs a function
 * for each group. Members that several types share come from the List templates, which are given
 * the class to take them from and the description to add them to. The rest is written out here, so
 * a member renamed in C++ keeps its old string until that is changed as well.
 */
#include "characters/bindings.h"

#include "characters/member_lists.h"
#include "characters/slots/accessory.h"

namespace Core::CharacterX {
namespace {

using engine::Overload;
using engine::Types;
using MaybeRenderers = std::optional<std::vector<Ref<engine::Renderer>>>;

// Each list is registered twice under one name, as a Field and as a LiveList; the two entries have
// to go on naming the same member. The fashion bones are the list that
// CharacterUtil::GetFashionBone searches.
void DescribeAvatar(Types& types) {
  types.Component<Avatar>("Core.CharacterX.Avatar")
      .Member("_Animator", &Avatar::_Animator)
      .Member("_Collider", &Avatar::_Collider)
      .Member("_MainRenderer", &Avatar::_MainRenderer)
      .Field("_SubRenderers", &Avatar::_SubRenderers)
      .LiveList("_SubRenderers", &Avatar::_SubRenderers)
      .Field("_FashionBones", &Avatar::_FashionBones)
      .LiveList("_FashionBones", &Avatar::_FashionBones)
      .Field("_AccessoryPoints", &Avatar::_AccessoryPoints)
      .LiveList("_AccessoryPoints", &Avatar::_AccessoryPoints)
      .Field("_EffectPoints", &Avatar::_EffectPoints)
      .LiveList("_EffectPoints", &Avatar::_EffectPoints)
      .Field("_HookPoints", &Avatar::_HookPoints)
      .LiveList("_HookPoints", &Avatar::_HookPoints);
}

void DescribeAnimator(Types& types) {
  types.Class<AnimatorCtrl>("Core.CharacterX.AnimatorCtrl")
      .Constructor<>()
      .ReadOnly("Animator", &AnimatorCtrl::Animator)
      .Method("Dispose", &AnimatorCtrl::Dispose)
      .Method("SetAnimator", &AnimatorCtrl::SetAnimator)
      .Method("ClearAnimator", &AnimatorCtrl::ClearAnimator)
      .Method("SetEnable", &AnimatorCtrl::SetEnable)
      .Method("Play", &AnimatorCtrl::Play)
      .Method("SetSpeed", &AnimatorCtrl::SetSpeed)
      .Method("SetFloat", &AnimatorCtrl::SetFloat)
      .Method("SetInteger", &AnimatorCtrl::SetInteger)
      .Method("SetBool", &AnimatorCtrl::SetBool)
      .Method("GetFloat", &AnimatorCtrl::GetFloat)
      .Method("GetInteger", &AnimatorCtrl::GetInteger)
      .Method("GetBool", &AnimatorCtrl::GetBool)
      .Method("IsEqualCurrentAnimationName", &AnimatorCtrl::IsEqualCurrentAnimationName)
      .Method("IsAnimatorInTransition", &AnimatorCtrl::IsAnimatorInTransition)
      .Method("GetCurrentAnimatorStateInfo", &AnimatorCtrl::GetCurrentAnimatorStateInfo)
      .Method("GetAnimatorTransitionInfo", &AnimatorCtrl::GetAnimatorTransitionInfo)
      .Method("GetCurrentAnimationName", &AnimatorCtrl::GetCurrentAnimationName);
}

// Fashion is described below with Render as its base, so a change here concerns fashions as well.
void DescribeRenders(Types& types) {
  types.Class<Render>("Core.CharacterX.Render")
      .Constructor<>()
      .ReadOnly("Renderer", &Render::Renderer)
      .ReadOnly("ShadowEnable", &Render::ShadowEnable)
      .ReadOnly("IsStamp", &Render::IsStamp)
      .ReadOnly("IsFlow", &Render::IsFlow)
      .ReadOnly("IsCube", &Render::IsCube)
      .ReadOnly("MaterialName", &Render::MaterialName)
      .ReadOnly("StampTextureName", &Render::StampTextureName)
      .ReadOnly("FlowTextureName", &Render::FlowTextureName)
      .Method("Dispose", &Render::Dispose)
      .Method("SetRenderer", &Render::SetRenderer)
      .Method("ClearRenderer", &Render::ClearRenderer)
      .Method("SetEnable", &Render::SetEnable)
      .Method("SetShadowEnable", &Render::SetShadowEnable)
      .Method("SetFinalColor", &Render::SetFinalColor)
      .Method("SetStampEnable", &Render::SetStampEnable)
      .Method("SetFlowEnable", &Render::SetFlowEnable)
      .Method("SetCubeEnable", &Render::SetCubeEnable)
      .Method("SetMaterial", &Render::SetMaterial)
      .Method("SetMaterialTexture", &Render::SetMaterialTexture)
      .Method("SetStampTexture", &Render::SetStampTexture)
      .Method("SetFlowTexture", &Render::SetFlowTexture);

  auto ctrl = types.Class<RenderCtrl>("Core.CharacterX.RenderCtrl");
  ctrl.Constructor<>()
      .Method("Dispose", &RenderCtrl::Dispose)
      .Method("SetMainRenderer", &RenderCtrl::SetMainRenderer)
      .Method("ClearMainRenderer", &RenderCtrl::ClearMainRenderer)
      .Method("ClearAllSubRenderer", &RenderCtrl::ClearAllSubRenderer)
      .Method("ClearSubRenderer", &RenderCtrl::ClearSubRenderer)
      .Method("SetSubRenderer", [](RenderCtrl& self, const MaybeRenderers& list) {
        // An absent list leaves the sub renderers as they are. A list that is present but empty
        // does go through, as a call with no renderers.
        if (list) self.SetSubRenderer(*list);
      });
  ListRenders<RenderCtrl>(ctrl);
}

// The two forms of SetAvatar share one name, so Overload picks each by its parameter types; a bare
// &AvatarCtrl::SetAvatar would be ambiguous. A name and a parent load a template, while an
// instance and a name take over what is already placed.
void DescribeAvatarCtrl(Types& types) {
  auto ctrl = types.Class<AvatarCtrl>("Core.CharacterX.AvatarCtrl");
  ctrl.Constructor<>()
      .ReadOnly("AvatarName", &AvatarCtrl::AvatarName)
      .Method("SetAvatar", Overload<const MaybeText&, const Ref<engine::Transform>&>(&AvatarCtrl::SetAvatar))
      .Method("SetAvatar", Overload<Avatar&, const MaybeText&>(&AvatarCtrl::SetAvatar))
      .Method("Dispose", &AvatarCtrl::Dispose)
      .Method("SetAnimator", &AvatarCtrl::SetAnimator)
      .Method("ClearAnimator", &AvatarCtrl::ClearAnimator)
      .Method("SetMainRenderer", &AvatarCtrl::SetMainRenderer)
      .Method("ClearAllRender", &AvatarCtrl::ClearAllRender)
      .Method("GetCurrentAnimationName", &AvatarCtrl::GetCurrentAnimationName)
      .Method("GetAllFashion", &AvatarCtrl::GetAllFashion)
      .Method("SetSubRenderers", [](AvatarCtrl& self, const MaybeRenderers& list) {
        if (list) self.SetSubRenderers(*list);
      });
  ListAvatarProperties(ctrl);
  // GetCurrentAnimationName and GetAllFashion are added by hand above. ListAvatar also runs over
  // the character registry, which has its own forms of those two.
  ListAvatar<AvatarCtrl>(ctrl);
}

// What the three slot controllers have in common. The description comes back so that the caller
// can go on adding to it.
template <class Ctrl>
engine::Description<Ctrl> DescribeSlotCtrl(Types& types, std::string_view name) {
  // The keyword before Constructor is needed because the type to its left depends on Ctrl; without
  // it the compiler would read the angle bracket as less-than.
  return types.Class<Ctrl>(name)
      .template Constructor<Ref<AvatarCtrl>>()
      .ReadOnly("Owner", &Ctrl::Owner)
      .Method("Dispose", &Ctrl::Dispose);
}

// A fashion is a Render that knows its owner, so the renderer's switches come from the base. Its
// constructor takes the controller alone, where accessories and effects take an index too.
void DescribeFashions(Types& types) {
  types.Class<Fashion, Render>("Core.CharacterX.Fashion")
      .Constructor<Ref<FashionCtrl>>()
      .ReadOnly("Owner", &Fashion::Owner)
      .ReadOnly("AvatarName", &Fashion::AvatarName)
      .Method("SetFashion", &Fashion::SetFashion)
      .Method("ClearFashion", &Fashion::ClearFashion);

  auto ctrl = DescribeSlotCtrl<FashionCtrl>(types, "Core.CharacterX.FashionCtrl");
  ctrl.Method("SetFashion", &FashionCtrl::SetFashion).Method("GetAllFashion", &FashionCtrl::GetAllFashion);
  ListFashions<FashionCtrl>(ctrl);
}

// An accessory is an avatar controller in its own right, so it has two sets of methods with the
// same names. The forms without an index act on the accessory itself, and SetAccessoryEnable(0,
// false) acts on slot 0 of the accessories that it carries.
void DescribeAccessories(Types& types) {
  auto accessory = types.Class<Accessory, AvatarCtrl>("Core.CharacterX.Accessory");
  accessory.Constructor<Ref<AccessoryCtrl>, int>()
      .ReadOnly("Owner", &Accessory::Owner)
      .ReadOnly("Index", &Accessory::Index)
      .Method("SetAccessory", &Accessory::SetAccessory)
      .Method("ClearAccessory", &Accessory::ClearAccessory)
      .Method("SetAccessoryEnable", &Accessory::SetAccessoryEnable)
      .Method("SetAccessoryShadowEnable", &Accessory::SetAccessoryShadowEnable)
      .Method("SetAccessoryFinalColor", &Accessory::SetAccessoryFinalColor)
      .Method("SetAccessoryStampEnable", &Accessory::SetAccessoryStampEnable)
      .Method("SetAccessoryFlowEnable", &Accessory::SetAccessoryFlowEnable)
      .Method("SetAccessoryCubeEnable", &Accessory::SetAccessoryCubeEnable);
  // Those names would hide the forms with an index, which reach the accessory's own accessories.
  accessory.Method("SetAccessory", &AvatarCtrl::SetAccessory);
  // The source has to be AvatarCtrl: &Accessory::SetAccessoryEnable would find the accessory's own
  // form, since a name declared in a derived class hides the one in its base.
  ListAccessories<AvatarCtrl>(accessory);

  auto ctrl = DescribeSlotCtrl<AccessoryCtrl>(types, "Core.CharacterX.AccessoryCtrl");
  ctrl.Method("SetAccessory", &AccessoryCtrl::SetAccessory);
  ListAccessories<AccessoryCtrl>(ctrl);
}

void DescribeEffects(Types& types) {
  types.Class<Effect>("Core.CharacterX.Effect")
      .Constructor<Ref<EffectCtrl>, int>()
      .ReadOnly("SceneNode", &Effect::SceneNode)
      .ReadOnly("Transform", &Effect::Transform)
      .ReadOnly("Owner", &Effect::Owner)
      .ReadOnly("Index", &Effect::Index)
      .ReadOnly("EffectName", &Effect::EffectName)
      .Method("Dispose", &Effect::Dispose)
      .Method("SetEffect", &Effect::SetEffect)
      .Method("ClearEffect", &Effect::ClearEffect)
      .Method("SetEnable", &Effect::SetEnable)
      .Method("SetLocalPosition", &Effect::SetLocalPosition)
      .Method("SetLocalEulerAngles", &Effect::SetLocalEulerAngles)
      .Method("SetLocalScale", &Effect::SetLocalScale);

  auto ctrl = DescribeSlotCtrl<EffectCtrl>(types, "Core.CharacterX.EffectCtrl");
  ctrl.Method("SetEffect", &EffectCtrl::SetEffect);
  ListEffects<EffectCtrl>(ctrl);
}

}  // namespace

// The order puts each base before the type that names it: Render before Fashion, AvatarCtrl before
// Accessory. A new type with a base belongs after that base.
void RegisterAvatarTypes(Types& types) {
  DescribeAvatar(types);
  DescribeAnimator(types);
  DescribeRenders(types);
  DescribeAvatarCtrl(types);
  DescribeFashions(types);
  DescribeAccessories(types);
  DescribeEffects(types);
}

}  // namespace Core::CharacterX
