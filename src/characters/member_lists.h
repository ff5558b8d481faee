/*
 * Holds the shared lists of script members for the types that expose avatar operations, plus the
 * conversion of a script value to an AnimationId. A bindings file picks the lists that suit its
 * type: one group for a single controller, or ListAvatar for all the method groups together. The
 * lists name members without their signatures, so the same list fits a type whose methods take an
 * extra id. A type must have every member of a list it uses, or the code does not compile, so a
 * name added here has to be added to each of those types.
 */
#pragma once

#include "characters/avatar/animator_ctrl.h"
#include "engine/core/describe.h"

// For bindings.cpp files. A controller's operations reappear on the avatar controller, on the character and, by id, on
// the registry, so each list is written once: it adds the members of `T` to `type`.
namespace Core::CharacterX {

// T is given by the caller and Type is deduced from the argument, so a call reads
// ListWholeAvatar<T>(type). T comes first because it appears in no parameter and cannot be
// deduced.
template <class T, class Type>
void ListWholeAvatar(Type& type) {
  // These act on the avatar as a whole. SetFashion, SetAccessory and SetEffect belong here and not
  // in the slot lists below, so a type that uses only a slot list offers no way to put something
  // on.
  type.Method("ClearAvatar", &T::ClearAvatar)
      .Method("SetAvatarEnable", &T::SetAvatarEnable)
      .Method("SetAvatarShadowEnable", &T::SetAvatarShadowEnable)
      .Method("SetAvatarFinalColor", &T::SetAvatarFinalColor)
      .Method("SetAvatarStampEnable", &T::SetAvatarStampEnable)
      .Method("SetAvatarFlowEnable", &T::SetAvatarFlowEnable)
      .Method("SetAvatarCubeEnable", &T::SetAvatarCubeEnable)
      .Method("SetFashion", &T::SetFashion)
      .Method("SetAccessory", &T::SetAccessory)
      .Method("SetEffect", &T::SetEffect);
}

template <class T, class Type>
void ListAnimator(Type& type) {
  // The setters and getters for floats, integers and booleans come in matching sets. The names
  // must not be overloaded in T, since a bare &T::Name would then be ambiguous; an overloaded
  // member needs engine::Overload.
  type.Method("SetAnimatorEnable", &T::SetAnimatorEnable)
      .Method("SetAnimatorName", &T::SetAnimatorName)
      .Method("SetAnimatorSpeed", &T::SetAnimatorSpeed)
      .Method("SetAnimatorFloat", &T::SetAnimatorFloat)
      .Method("SetAnimatorInteger", &T::SetAnimatorInteger)
      .Method("SetAnimatorBool", &T::SetAnimatorBool)
      .Method("GetAnimatorFloat", &T::GetAnimatorFloat)
      .Method("GetAnimatorInteger", &T::GetAnimatorInteger)
      .Method("GetAnimatorBool", &T::GetAnimatorBool)
      .Method("IsEqualCurrentAnimationName", &T::IsEqualCurrentAnimationName)
      .Method("IsAnimatorInTransition", &T::IsAnimatorInTransition)
      .Method("GetCurrentAnimatorStateInfo", &T::GetCurrentAnimatorStateInfo)
      .Method("GetAnimatorTransitionInfo", &T::GetAnimatorTransitionInfo);
}

template <class T, class Type>
void ListRenders(Type& type) {
  // The first 24 names form a grid: six settings (enable, shadow, final color, stamp, flow, cube),
  // each for all renders, the main one, all sub renders and a single sub render. A new setting
  // therefore means four names here. Materials and textures are set on one render at a time, and
  // the flow texture is listed for a sub render only.
  type.Method("SetAllRenderEnable", &T::SetAllRenderEnable)
      .Method("SetMainRenderEnable", &T::SetMainRenderEnable)
      .Method("SetAllSubRenderEnable", &T::SetAllSubRenderEnable)
      .Method("SetSubRenderEnable", &T::SetSubRenderEnable)
      .Method("SetAllRenderShadowEnable", &T::SetAllRenderShadowEnable)
      .Method("SetMainRenderShadowEnable", &T::SetMainRenderShadowEnable)
      .Method("SetAllSubRenderShadowEnable", &T::SetAllSubRenderShadowEnable)
      .Method("SetSubRenderShadowEnable", &T::SetSubRenderShadowEnable)
      .Method("SetAllRenderFinalColor", &T::SetAllRenderFinalColor)
      .Method("SetMainRenderFinalColor", &T::SetMainRenderFinalColor)
      .Method("SetAllSubRenderFinalColor", &T::SetAllSubRenderFinalColor)
      .Method("SetSubRenderFinalColor", &T::SetSubRenderFinalColor)
      .Method("SetAllRenderStampEnable", &T::SetAllRenderStampEnable)
      .Method("SetMainRenderStampEnable", &T::SetMainRenderStampEnable)
      .Method("SetAllSubRenderStampEnable", &T::SetAllSubRenderStampEnable)
      .Method("SetSubRenderStampEnable", &T::SetSubRenderStampEnable)
      .Method("SetAllRenderFlowEnable", &T::SetAllRenderFlowEnable)
      .Method("SetMainRenderFlowEnable", &T::SetMainRenderFlowEnable)
      .Method("SetAllSubRenderFlowEnable", &T::SetAllSubRenderFlowEnable)
      .Method("SetSubRenderFlowEnable", &T::SetSubRenderFlowEnable)
      .Method("SetAllRenderCubeEnable", &T::SetAllRenderCubeEnable)
      .Method("SetMainRenderCubeEnable", &T::SetMainRenderCubeEnable)
      .Method("SetAllSubRenderCubeEnable", &T::SetAllSubRenderCubeEnable)
      .Method("SetSubRenderCubeEnable", &T::SetSubRenderCubeEnable)
      .Method("SetMainRenderMaterial", &T::SetMainRenderMaterial)
      .Method("SetSubRenderMaterial", &T::SetSubRenderMaterial)
      .Method("SetMainRenderStampTexture", &T::SetMainRenderStampTexture)
      .Method("SetSubRenderStampTexture", &T::SetSubRenderStampTexture)
      .Method("SetSubRenderFlowTexture", &T::SetSubRenderFlowTexture)
      .Method("GetMainRender", &T::GetMainRender)
      .Method("GetSubRender", &T::GetSubRender)
      .Method("GetAllRender", &T::GetAllRender)
      .Method("GetAllSubRender", &T::GetAllSubRender);
}

template <class T, class Type>
void ListFashions(Type& type) {
  // The same six settings as for renders, each for one fashion and for all. Material and stamp
  // texture are per fashion, with no form for all.
  type.Method("ClearFashion", &T::ClearFashion)
      .Method("ClearAllFashion", &T::ClearAllFashion)
      .Method("SetFashionEnable", &T::SetFashionEnable)
      .Method("SetAllFashionEnable", &T::SetAllFashionEnable)
      .Method("SetFashionShadowEnable", &T::SetFashionShadowEnable)
      .Method("SetAllFashionShadowEnable", &T::SetAllFashionShadowEnable)
      .Method("SetFashionFinalColor", &T::SetFashionFinalColor)
      .Method("SetAllFashionFinalColor", &T::SetAllFashionFinalColor)
      .Method("SetFashionStampEnable", &T::SetFashionStampEnable)
      .Method("SetAllFashionStampEnable", &T::SetAllFashionStampEnable)
      .Method("SetFashionFlowEnable", &T::SetFashionFlowEnable)
      .Method("SetAllFashionFlowEnable", &T::SetAllFashionFlowEnable)
      .Method("SetFashionCubeEnable", &T::SetFashionCubeEnable)
      .Method("SetAllFashionCubeEnable", &T::SetAllFashionCubeEnable)
      .Method("SetFashionMaterial", &T::SetFashionMaterial)
      .Method("SetFashionStampTexture", &T::SetFashionStampTexture)
      .Method("GetFashion", &T::GetFashion);
}

template <class T, class Type>
void ListAccessories(Type& type) {
  // The settings match those of the fashions, but there is no material or texture here, and
  // GetAllAccessory has no counterpart in the fashion list.
  type.Method("ClearAccessory", &T::ClearAccessory)
      .Method("ClearAllAccessory", &T::ClearAllAccessory)
      .Method("SetAccessoryEnable", &T::SetAccessoryEnable)
      .Method("SetAllAccessoryEnable", &T::SetAllAccessoryEnable)
      .Method("SetAccessoryShadowEnable", &T::SetAccessoryShadowEnable)
      .Method("SetAllAccessoryShadowEnable", &T::SetAllAccessoryShadowEnable)
      .Method("SetAccessoryFinalColor", &T::SetAccessoryFinalColor)
      .Method("SetAllAccessoryFinalColor", &T::SetAllAccessoryFinalColor)
      .Method("SetAccessoryStampEnable", &T::SetAccessoryStampEnable)
      .Method("SetAllAccessoryStampEnable", &T::SetAllAccessoryStampEnable)
      .Method("SetAccessoryFlowEnable", &T::SetAccessoryFlowEnable)
      .Method("SetAllAccessoryFlowEnable", &T::SetAllAccessoryFlowEnable)
      .Method("SetAccessoryCubeEnable", &T::SetAccessoryCubeEnable)
      .Method("SetAllAccessoryCubeEnable", &T::SetAllAccessoryCubeEnable)
      .Method("GetAccessory", &T::GetAccessory)
      .Method("GetAllAccessory", &T::GetAllAccessory);
}

template <class T, class Type>
void ListEffects(Type& type) {
  // Effects have none of the shadow, color, stamp, flow or cube settings. They can be switched on
  // and off, singly or together, while local position, angles and scale are set for one effect at
  // a time.
  type.Method("ClearEffect", &T::ClearEffect)
      .Method("ClearAllEffect", &T::ClearAllEffect)
      .Method("SetEffectEnable", &T::SetEffectEnable)
      .Method("SetAllEffectEnable", &T::SetAllEffectEnable)
      .Method("SetEffectLocalPosition", &T::SetEffectLocalPosition)
      .Method("SetEffectLocalEulerAngles", &T::SetEffectLocalEulerAngles)
      .Method("SetEffectLocalScale", &T::SetEffectLocalScale)
      .Method("GetEffect", &T::GetEffect)
      .Method("GetAllEffect", &T::GetAllEffect);
}

// For a type that repeats all of the operations. It needs the members of all six lists, so a
// member added to any of them is required of this type too.
template <class T, class Type>
void ListAvatar(Type& type) {
  ListWholeAvatar<T>(type);
  ListAnimator<T>(type);
  ListRenders<T>(type);
  ListFashions<T>(type);
  ListAccessories<T>(type);
  ListEffects<T>(type);
}

// Kept apart from ListAvatar because a property takes no argument: a type whose operations need an
// id can use the method lists without this one. Here T is also the described type, so it is
// deduced and need not be written out.
template <class T>
void ListAvatarProperties(engine::Description<T>& type) {
  type.ReadOnly("Avatar", &T::Avatar)
      .ReadOnly("AnimatorCtrl", &T::AnimatorCtrl)
      .ReadOnly("RenderCtrl", &T::RenderCtrl)
      .ReadOnly("FashionCtrl", &T::FashionCtrl)
      .ReadOnly("AccessoryCtrl", &T::AccessoryCtrl)
      .ReadOnly("EffectCtrl", &T::EffectCtrl);
}

}  // namespace Core::CharacterX

/// Scripts pass a name, a hash or nil.
template <>
struct engine::Convert<Core::CharacterX::AnimationId> {
  // Text and nil are left to MaybeText, so the two conversions agree on what counts as a name.
  // From expects a value that passed this test, since it treats whatever is neither a number nor
  // nil as text.
  static bool Accepts(const Value& value) { return value.isNumber() || Convert<MaybeText>::Accepts(value); }
  static std::string Name() { return "string, number or nil"; }
  static Core::CharacterX::AnimationId From(const Value& value) {
    // Numbers are taken first and become the hash as an int, without passing through text: 1234
    // gives the hash 1234, while "run" falls through to the name below.
    if (value.isNumber()) return Convert<int>::From(value);
    // Nil becomes an empty name, so it cannot be told from an empty string by its length or
    // content. Both branches are string views to give the expression a single type.
    return value.isNil() ? std::string_view() : std::string_view(value.text());
  }
};
