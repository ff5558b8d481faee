/*
 * Publishes the float display to the engine's type registry under string names: the kinds of
 * animation, the record that describes one animation, the float component and its water effect.
 * Each entry ties a string to a C++ member through a pointer. The compiler checks the pointer but
 * not the string, so a misspelt name still builds and fails only when something looks it up.
 * Renaming a C++ member needs a change to its pointer here, while its string can stay as it is for
 * existing users.
 */
#include "fishing/bindings.h"
#include "engine/core/describe.h"
#include "fishing/floats/fishing_kanpiao.h"
#include "fishing/floats/floats_object.h"
#include "fishing/view/fishing_object.h"

namespace Fishing::Floats {

using namespace engine;
using Tweening::FloatsAnimationTypeEnum;

// Calls on one type are chained, so a new entry goes before the semicolon that ends its type's
// chain.
void RegisterFloatsTypes(Types& types) {
  // Names are bound to enumerators one by one, so the order of these lines doesn't affect their
  // values. A new enumerator has no name in the registry until it gets a line here. The seven
  // names match the suffixes of the PlayFloatsBaitAnimation_ methods registered below.
  types.Enum<FloatsAnimationTypeEnum>("Fishing.Floats.Tweening.FloatsAnimationTypeEnum")
      .Constant("Static", FloatsAnimationTypeEnum::Static)
      .Constant("Turn", FloatsAnimationTypeEnum::Turn)
      .Constant("Up", FloatsAnimationTypeEnum::Up)
      .Constant("Down", FloatsAnimationTypeEnum::Down)
      .Constant("Pull", FloatsAnimationTypeEnum::Pull)
      .Constant("Move", FloatsAnimationTypeEnum::Move)
      .Constant("Shake", FloatsAnimationTypeEnum::Shake);
  // The registered constructor takes no arguments, so a record is created first and then filled in
  // through its members.
  types.Class<FloatsAnimation>("Fishing.Floats.FloatsAnimation")
      .Constructor<>()
      .Member("animationType", &FloatsAnimation::animationType)
      .Member("duration", &FloatsAnimation::duration)
      .Member("value", &FloatsAnimation::value)
      .Member("ease", &FloatsAnimation::ease)
      .Member("rate", &FloatsAnimation::rate)
      .Member("fxScale", &FloatsAnimation::fxScale)
      .Member("fxDistortion", &FloatsAnimation::fxDistortion)
      .Method("Clone", &FloatsAnimation::Clone);

  // FloatCharacter goes through a lambda that wraps the getter's result in a Ref at each read, and
  // it is registered for reading only. PlaySequence is registered twice under one name, so the
  // argument tells the two apart: a number such as 3 fits the int form, an object the shared_ptr
  // form. Overload<> picks the function, because a bare pointer to an overloaded method is
  // ambiguous. Any other method here that gains an overload will need the same treatment, or its
  // line stops compiling.
  types.Component<FloatsObject, BaseObject>("Fishing.Floats.FloatsObject")
      .Field("fishingObject", &FloatsObject::fishingObject)
      .Field("root", &FloatsObject::root)
      .Field("idle", &FloatsObject::idle)
      .Field("floats", &FloatsObject::floats)
      .Field("characterParent", &FloatsObject::characterParent)
      .Field("floatsNum", &FloatsObject::floatsNum)
      .Field("floatsNumUnitLength", &FloatsObject::floatsNumUnitLength)
      .Field("floatsIdleAmount", &FloatsObject::floatsIdleAmount)
      .Field("floatsIdleSpeed", &FloatsObject::floatsIdleSpeed)
      .Member("fxSplash", &FloatsObject::fxSplash)
      .Member("upNum", &FloatsObject::upNum)
      .Member("tweenScale", &FloatsObject::tweenScale)
      .Member("timeScale", &FloatsObject::timeScale)
      .Member("idleTick", &FloatsObject::idleTick)
      .Member("fxBubbleTick", &FloatsObject::fxBubbleTick)
      .Member("fxBubbleTime", &FloatsObject::fxBubbleTime)
      .Member("fxRippleEnable", &FloatsObject::fxRippleEnable)
      .Member("fxRippleTick", &FloatsObject::fxRippleTick)
      .Member("fxRippleTime", &FloatsObject::fxRippleTime)
      .Member("isPlayAnimation", &FloatsObject::isPlayAnimation)
      .ReadOnly("FloatCharacter", [](FloatsObject& self) { return Ref<Rod::FishingCharacter>(self.FloatCharacter()); })
      .Method("SetFloatAvatar", &FloatsObject::SetFloatAvatar)
      .Method("SetFloatMaterial", &FloatsObject::SetFloatMaterial)
      .Method("SetFloatStampTexture", &FloatsObject::SetFloatStampTexture)
      .Method("SetRendererEnable", &FloatsObject::SetRendererEnable)
      .Method("SetRootLocalPosition", &FloatsObject::SetRootLocalPosition)
      .Method("SetRootLocalEulerAngles", &FloatsObject::SetRootLocalEulerAngles)
      .Method("SetFloatsLocalPosition", &FloatsObject::SetFloatsLocalPosition)
      .Method("SetFloatsLocalEulerAngles", &FloatsObject::SetFloatsLocalEulerAngles)
      .Method("SetUpNum", &FloatsObject::SetUpNum)
      .Method("SetTweenScale", &FloatsObject::SetTweenScale)
      .Method("SetTimeScale", &FloatsObject::SetTimeScale)
      .Method("SetRippleFXEnable", &FloatsObject::SetRippleFXEnable)
      .Method("SetSplashFXEnable", &FloatsObject::SetSplashFXEnable)
      .Method("PlayRippleEffect", &FloatsObject::PlayRippleEffect)
      .Method("CreateRipple", &FloatsObject::CreateRipple)
      .Method("PlayFloatsAnimation", &FloatsObject::PlayFloatsAnimation)
      .Method("PlayFloatsBaitAnimation_Static", &FloatsObject::PlayFloatsBaitAnimation_Static)
      .Method("PlayFloatsBaitAnimation_Turn", &FloatsObject::PlayFloatsBaitAnimation_Turn)
      .Method("PlayFloatsBaitAnimation_Up", &FloatsObject::PlayFloatsBaitAnimation_Up)
      .Method("PlayFloatsBaitAnimation_Down", &FloatsObject::PlayFloatsBaitAnimation_Down)
      .Method("PlayFloatsBaitAnimation_Pull", &FloatsObject::PlayFloatsBaitAnimation_Pull)
      .Method("PlayFloatsBaitAnimation_Move", &FloatsObject::PlayFloatsBaitAnimation_Move)
      .Method("PlayFloatsBaitAnimation_Shake", &FloatsObject::PlayFloatsBaitAnimation_Shake)
      .Method("KillSequence", &FloatsObject::KillSequence)
      .Method("PlaySequence", Overload<const std::shared_ptr<Object>&>(&FloatsObject::PlaySequence))
      .Method("PlaySequence", Overload<int>(&FloatsObject::PlaySequence))
      .Method("IsPlaying", &FloatsObject::IsPlaying)
      .Method("IsComplete", &FloatsObject::IsComplete)
      .Method("IsHooking", &FloatsObject::IsHooking)
      .Method("GetHookRate", &FloatsObject::GetHookRate)
      .Method("GetHookTips", &FloatsObject::GetHookTips)
      .Method("TweenLocalRotate", &FloatsObject::TweenLocalRotate)
      .Method("TweenLocalMove", &FloatsObject::TweenLocalMove)
      .Method("TweenLocalMoveNum", &FloatsObject::TweenLocalMoveNum)
      .Method("UpdateRipple", &FloatsObject::UpdateRipple)
      .Method("UpdateBubble", &FloatsObject::UpdateBubble)
      .Method("UpdateFloatsWatchIdle", &FloatsObject::UpdateFloatsWatchIdle);

  // This class lives in the global namespace, so its registered name has no prefix, unlike the
  // types above. Follow isn't registered. SetOwner stores the owner and then calls it, whereas
  // writing the _Owner field by name stores the owner without moving the effect at that moment.
  types.Component<Fishing_Kanpiao>("Fishing_Kanpiao")
      .Field("_Particles1", &Fishing_Kanpiao::_Particles1)
      .Field("_Particles2", &Fishing_Kanpiao::_Particles2)
      .Field("_Renderer2", &Fishing_Kanpiao::_Renderer2)
      .Field("_Owner", &Fishing_Kanpiao::_Owner)
      .Method("SetOwner", &Fishing_Kanpiao::SetOwner)
      .Method("SetStartSize", &Fishing_Kanpiao::SetStartSize)
      .Method("GetStartSize", &Fishing_Kanpiao::GetStartSize)
      .Method("SetDistortion", &Fishing_Kanpiao::SetDistortion)
      .Method("GetDistortion", &Fishing_Kanpiao::GetDistortion);
}

}  // namespace Fishing::Floats
