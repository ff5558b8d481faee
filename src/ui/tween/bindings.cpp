/*
 * Makes the tween helpers, the window animation components and their records and enumerations
 * known by name to a `Types` registry. The entry function at the end runs one helper per group,
 * and the same registry is passed through all of them. Each row pairs a string with a C++
 * function, field or enumerator. The compiler checks the C++ side alone, so a string is a contract
 * with whoever looks it up and must stay when the C++ name changes. Two sets of window animation
 * types stand side by side, each with its own record table.
 */
#include "ui/bindings.h"

#include "engine/core/describe.h"
#include "engine/widgets/canvas/canvas_group.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/text/text.h"
#include "ui/tween/tween_animation.h"
#include "ui/tween/tween_position.h"
#include "ui/tween/tween_tools.h"
#include "ui/tween/ui_animation.h"
#include "ui/tween/ui_animation_manager.h"

using namespace engine;
using Defaults = std::initializer_list<Value>;

namespace {

void RegisterTweenTools(Types& types) {
  using com::game::TweenTool::TweenTools;
  using T = TweenTools;
  using Action = TweenTools::Action;
  using FloatChange = Callback<void(float)>;

  // A plain address such as `&T::SetDelay` works only while the function has a single overload;
  // giving it a second one makes the row ambiguous, and it then needs `Overload` with the
  // parameter list spelled out. `DoChangeFloatForLua` and `DoAlpha` are registered in that way,
  // once per overload under one name, so the argument types have to tell the calls apart: the
  // longer `DoChangeFloatForLua` starts with a `Value` and takes an `int` after its three floats.
  types.Statics("com.game.TweenTool.TweenTools")
      .Static("SetDelay", &T::SetDelay)
      .Static("SetLoops", &T::SetLoops)
      .Static("SetOnUpdate", &T::SetOnUpdate)
      .Static("DoLocalRotate", &T::DoLocalRotate)
      .Static("DoLocalRotateForLua", &T::DoLocalRotateForLua)
      .Static("DoLocalMoveY", &T::DoLocalMoveY)
      .Static("DoLocalMoveYForLua", &T::DoLocalMoveYForLua)
      .Static("DoLocalMoveX", &T::DoLocalMoveX)
      .Static("DoLocalMoveXForLua", &T::DoLocalMoveXForLua)
      .Static("DoLoopsLocalMoveYForLua", &T::DoLoopsLocalMoveYForLua)
      .Static("DoLoopsLocalMoveXForLua", &T::DoLoopsLocalMoveXForLua)
      .Static("DoLocalMoveForLua", &T::DoLocalMoveForLua)
      .Static("DoGlobalMoveForLua", &T::DoGlobalMoveForLua)
      .Static("DoPingPongForLua", &T::DoPingPongForLua)
      .Static("DoLocalPingPongForLua", &T::DoLocalPingPongForLua)
      .Static("DoFadeForLua", &T::DoFadeForLua)
      .Static("DoFadePingPongForLua", &T::DoFadePingPongForLua)
      .Static("DoScale", &T::DoScale)
      .Static("DoScaleY", &T::DoScaleY)
      .Static("DoScaleForLua", &T::DoScaleForLua)
      .Static("DoScaleForLuaDelay", &T::DoScaleForLuaDelay)
      .Static("DOLoopsScaleForLua", &T::DOLoopsScaleForLua)
      .Static("DoPingPongScaleForLua", &T::DoPingPongScaleForLua)
      .Static("DoAnchorPosX", &T::DoAnchorPosX)
      .Static("DoAnchorPosXForLua", &T::DoAnchorPosXForLua)
      .Static("DoAnchorPosForLua", &T::DoAnchorPosForLua)
      .Static("DOPunchScale",
              [](Transform& elem, Vector3 punch, float duration, int ease, T::TWEEN_CALL_BACK cb, Value param) {
                // The lambda settles the registered signature: it returns `Ref<Tween>` whatever
                // handle `DOPunchScale` itself gives back. The arguments go on in the same order,
                // so a change to that function's parameters has to be repeated here.
                return Ref<Tween>(T::DOPunchScale(elem, punch, duration, ease, cb, param));
              })
      .Static("DOPunchScaleForLua", &T::DOPunchScaleForLua)
      .Static("DOLoopsPunchScaleForLua", &T::DOLoopsPunchScaleForLua)
      .Static("DOTextForLua", &T::DOTextForLua)
      .Static("DOLocalJumpForLua", &T::DOLocalJumpForLua)
      .Static("DoChangeFloatForLua",
              Overload<float, float, float, const FloatChange&, const Action&, const Value&>(&T::DoChangeFloatForLua))
      .Static("DoChangeFloatForLua",
              Overload<const Value&, float, float, float, int, const FloatChange&, const Action&, const Value&>(
                  &T::DoChangeFloatForLua))
      .Static("DoChangeVector4ForLua", &T::DoChangeVector4ForLua)
      .Static("ImageFillChange", &T::ImageFillChange)
      .Static("DoAlpha", Overload<Graphic&, float, float, int, const Action&>(&T::DoAlpha))
      .Static("DoAlpha", Overload<CanvasGroup&, float, float, int, const Action&>(&T::DoAlpha))
      .Static("DoAlpha", Overload<Component&, float, float, int, const Action&>(&T::DoAlpha))
      .Static("DoAlphaForLua",
              [](Graphic& graphic, float to, float duration, int ease, const Action& fn) {
                return Ref<Tween>(T::DoAlphaForLua(graphic, to, duration, ease, fn));
              })
      .Static("DoShakePosition",
              [](Transform& elem, float duration, float strength, int vibrato, float randomness, bool isLoop, int ease,
                 const Action& fn) {
                // The type of `strength` picks the C++ overload: one float here, a `Vector3` in
                // the next row. Both rows share a name, and the rest of their parameters have the
                // same types, so `strength` is all that tells them apart.
                return Ref<Tween>(T::DoShakePosition(elem, duration, strength, vibrato, randomness, isLoop, ease, fn));
              })
      .Static(
          "DoShakePosition",
          [](Transform& transform, float duration, Vector3 strength, int vibrato, float randomness, bool isLoop,
             int ease, const Action& fn) {
            return Ref<Tween>(T::DoShakePosition(transform, duration, strength, vibrato, randomness, isLoop, ease, fn));
          })
      .Static("DoKillTween", &T::DoKillTween)
      .Static("StopTweenForLua", &T::StopTweenForLua);
}

/// The fields of a window animation record, in the order designers know them. Stored records name the list's
/// container `childPath`.
template <class T>
void DescribeRecord(Description<T> type, std::string_view containerName) {
  using namespace UI::TweenAnim;
  using R = TweenRecordFields;
  // The member pointers come from `TweenRecordFields`, so `T` has to be that struct or derive from
  // it, and a field added there needs one row here to reach both record types. The strings are
  // also the keys of stored records: renaming one leaves the value in an old record without a
  // field to go to. `template` before `Constructor` is required because `type` depends on `T`;
  // without it the `<` would be read as a comparison.
  type.template Constructor<>()
      .Member("animName", &R::animName)
      .Member("animType", &R::animType)
      .Member("windowType", &R::windowType)
      .Member("transformType", &R::transformType)
      .Member("rotateMode", &R::rotateMode)
      .Member("targetObject", &R::targetObject)
      .Member("animaEase", &R::animaEase)
      .Member("fromTarget", &R::fromTarget)
      .Member("toTarget", &R::toTarget)
      .Member("duration", &R::duration)
      .Member("delay", &R::delay)
      .Member("loopsNum", &R::loopsNum)
      .Member("animationLoopType", &R::animationLoopType)
      .Member("targetStartColor", &R::targetStartColor)
      .Member("targetEndColor", &R::targetEndColor)
      .Member("startAlphaValue", &R::startAlphaValue)
      .Member("endAlphaValue", &R::endAlphaValue)
      .Member("startVect3", &R::startVect3)
      .Member("endVect3", &R::endVect3)
      .Member("startWandH", &R::startWandH)
      .Member("endWandH", &R::endWandH)
      .Member("targetMoveType", &R::targetMoveType)
      .Member("isOpenAnimCurve", &R::isOpenAnimCurve)
      .Field("animationCurve", &R::animationCurve)
      .Member("animIndex", &R::animIndex)
      .Member("animSubIndex", &R::animSubIndex)
      .Member("openRichText", &R::openRichText)
      .Member("scrambleMode", &R::scrambleMode)
      .Member("startTextDesc", &R::startTextDesc)
      .Member("endTextDesc", &R::endTextDesc)
      .Member("customScramble", &R::customScramble)
      .Member("punchVibrateValue", &R::punchVibrateValue)
      .Member("elasticityValue", &R::elasticityValue)
      .Member("isSnapping", &R::isSnapping)
      .Member("shakeVibrateValue", &R::shakeVibrateValue)
      .Member("randomness", &R::randomness)
      .Member("targetType", &R::targetType)
      .Member("isOpenListItem", &R::isOpenListItem)
      .Member(containerName, &R::itemPath)
      .Member("listItemName", &R::listItemName)
      .Member("listShowCount", &R::listShowCount)
      .Member("isMinToMax", &R::isMinToMax)
      .Member("listDelayTime", &R::listDelayTime)
      .Member("listAnimationMode", &R::listAnimationMode)
      .Member("isOpenFindChildPath", &R::isOpenFindChildPath)
      .Member("itemChildPath", &R::itemChildPath)
      .Member("isInitStatus", &R::isInitStatus)
      .Member("isFoldout", &R::isFoldout);
}

// The constants take their values from the C++ enumerators, not from the order of the rows, so
// rows can be moved, but a new enumerator has no registered name until it gets a row here.
void RegisterRecordEnums(Types& types) {
  using namespace UI::TweenAnim;
  types.Enum<TweenAnimationType>("UI.TweenAnim.TweenAnimationType")
      .Constant("None", TweenAnimationType::None)
      .Constant("Move", TweenAnimationType::Move)
      .Constant("Rotate", TweenAnimationType::Rotate)
      .Constant("Scale", TweenAnimationType::Scale)
      .Constant("Color", TweenAnimationType::Color)
      .Constant("Fade", TweenAnimationType::Fade)
      .Constant("Text", TweenAnimationType::Text)
      .Constant("UIWidthHeight", TweenAnimationType::UIWidthHeight)
      .Constant("Punch", TweenAnimationType::Punch)
      .Constant("Shake", TweenAnimationType::Shake);
  types.Enum<WindowType>("UI.TweenAnim.WindowType")
      .Constant("OpenWindow", WindowType::OpenWindow)
      .Constant("CloseWindow", WindowType::CloseWindow)
      .Constant("ControllWindow", WindowType::ControllWindow);
  // The three names come back in the older `TweenTargetType`, which is a separate C++ type: the
  // type name keeps the two apart, and a value of one is not a value of the other.
  types.Enum<TargetMoveType>("UI.TweenAnim.TargetMoveType")
      .Constant("TargetByTransform", TargetMoveType::TargetByTransform)
      .Constant("TargetByVector3", TargetMoveType::TargetByVector3)
      .Constant("TargetByMove", TargetMoveType::TargetByMove);
  types.Enum<TransformType>("UI.TweenAnim.TransformType")
      .Constant("Position", TransformType::Position)
      .Constant("Rotation", TransformType::Rotation)
      .Constant("Scale", TransformType::Scale);
  types.Enum<TweenComponentType>("UI.TweenAnim.TweenComponentType")
      .Constant("LayoutRect", TweenComponentType::LayoutRect)
      .Constant("SceneNode", TweenComponentType::SceneNode)
      .Constant("AlphaGroup", TweenComponentType::AlphaGroup)
      .Constant("Image", TweenComponentType::Image)
      .Constant("Text", TweenComponentType::Text);
  types.Enum<ListAnimationMode>("UI.TweenAnim.ListAnimationMode")
      .Constant("PlayNextAtFinishLast", ListAnimationMode::PlayNextAtFinishLast)
      .Constant("PlayTogether", ListAnimationMode::PlayTogether);
  types.Enum<FadeType>("UI.TweenAnim.FadeType")
      .Constant("AlphaGroup", FadeType::AlphaGroup)
      .Constant("ItemObject", FadeType::ItemObject);
}

void RegisterWindowAnimations(Types& types) {
  using namespace UI::TweenAnim;
  using Game::TweenAnimation::TweenAnimationData;
  using Game::TweenAnimation::TweenAnimationInfo;
  using Done = TweenAnimation::Done;
  using Targets = std::vector<Ref<Node>>;

  RegisterRecordEnums(types);
  // Both record types get the same table and differ in one row: the field `itemPath` is registered
  // as `itemPath` here and as `childPath` in the next call. A stored `childPath` of "List/Content"
  // thus ends up in `itemPath`, while `itemChildPath` is a different field with one name in both.
  DescribeRecord(types.Class<TweenUIAnimationInfo>("UI.TweenAnim.TweenUIAnimationInfo"), "itemPath");
  DescribeRecord(types.Class<TweenAnimationInfo>("Game.TweenAnimation.TweenAnimationInfo"), "childPath");
  types.Class<TweenAnimationData, Resource>("Game.TweenAnimation.TweenAnimationData")
      .Member("animationIdx", &TweenAnimationData::animationIdx)
      .Member("tweenAnimationName", &TweenAnimationData::tweenAnimationName)
      .Member("tweenDataList", &TweenAnimationData::tweenDataList);

  // The defaults line up with the end of a parameter list: `PlayUITweenAnimation` has five
  // parameters and three defaults, so a call with just a name and a node runs with no done
  // callback, no stage callback and `true`. A parameter added behind the last one shifts them all.
  // An initializer list does not own its values; they live as long as this local variable, so the
  // list itself must not be kept beyond this function.
  const Defaults noCallbacks = {nullptr, nullptr, true};
  types.Component<TweenAnimation>("UI.TweenAnim.TweenAnimation")
      .Member("tweenAnimationInfos", &TweenAnimation::tweenAnimationInfos)
      .Method("PlayOpenWindowAnim", &TweenAnimation::PlayOpenWindowAnim, noCallbacks)
      .Method("PlayCloseWindowAnim", &TweenAnimation::PlayCloseWindowAnim, noCallbacks)
      .Method("PlayControllWindowAnim", &TweenAnimation::PlayControllWindowAnim,
              {nullptr, nullptr, true, std::nullopt, std::nullopt})
      .Method("PlayWindowAnimByAssesData", &TweenAnimation::PlayWindowAnimByAssesData, noCallbacks)
      .Method("StopOpenWindowAnim", &TweenAnimation::StopOpenWindowAnim, {nullptr, true})
      .Method("StopCloseWindowAnim", &TweenAnimation::StopCloseWindowAnim, {nullptr, true})
      .Method("StopControllWindowAnim", &TweenAnimation::StopControllWindowAnim, {nullptr, true});

  // The overloads differ in the second parameter alone, one node or a list of nodes, so both can
  // use the same three defaults. `Overload` is needed because the bare address would not say which
  // is meant.
  types.Singleton<UIAnimationManager>("UIAnimationManager")
      .Method("PlayUITweenAnimation",
              Overload<std::string_view, const Ref<Node>&, const Done&, const StageCallback&, bool>(
                  &UIAnimationManager::PlayUITweenAnimation),
              noCallbacks)
      .Method("PlayUITweenAnimation",
              Overload<std::string_view, const Targets&, const Done&, const StageCallback&, bool>(
                  &UIAnimationManager::PlayUITweenAnimation),
              noCallbacks);

  types.Component<UI::UIAnimation>("UI.UIAnimation")
      .Method("Play", &UI::UIAnimation::Play)
      .Method("Stop", &UI::UIAnimation::Stop)
      .Property("isPlaying", &UI::UIAnimation::isPlaying);
}

void RegisterOlderWindowTween(Types& types) {
  types.Enum<AnimationType>("AnimationType")
      .Constant("None", AnimationType::None)
      .Constant("ToMove", AnimationType::ToMove)
      .Constant("ToColor", AnimationType::ToColor)
      .Constant("ToScale", AnimationType::ToScale)
      .Constant("ToAllAlpha", AnimationType::ToAllAlpha)
      .Constant("ToAnchorMove", AnimationType::ToAnchorMove)
      .Constant("ToRota", AnimationType::ToRota)
      .Constant("ToAlpha", AnimationType::ToAlpha);
  types.Enum<TweenTargetType>("TweenTargetType")
      .Constant("TargetByTransform", TweenTargetType::TargetByTransform)
      .Constant("TargetByVector3", TweenTargetType::TargetByVector3)
      .Constant("TargetByMove", TweenTargetType::TargetByMove)
      .Constant("LayoutRect", TweenTargetType::LayoutRect);
  types.Enum<AnimationAddType>("AnimationAddType")
      .Constant("Normal", AnimationAddType::Normal)
      .Constant("Loop", AnimationAddType::Loop)
      .Constant("PingPong", AnimationAddType::PingPong);

  using R = TweenPosInfo;
  // This record shares no table with the newer ones, and its strings differ in more than the type
  // name: `Delay`, `Duration` and `LoopsNum` have a capital here and none there, and `animatype`
  // stands where the others have `animType`. A row copied from `DescribeRecord` therefore needs
  // its string checked as well as its pointer.
  types.Class<TweenPosInfo>("TweenPosInfo")
      .Constructor<>()
      .Member("animName", &R::animName)
      .Member("animatype", &R::animatype)
      .Member("windowType", &R::windowType)
      .Member("targetObject", &R::targetObject)
      .Member("AnimaEase", &R::AnimaEase)
      .Member("fromTarget", &R::fromTarget)
      .Member("toTarget", &R::toTarget)
      .Member("IsQueue", &R::IsQueue)
      .Member("IsAnchoredUsePosition", &R::IsAnchoredUsePosition)
      .Member("Delay", &R::Delay)
      .Member("LoopsNum", &R::LoopsNum)
      .Member("AnimationLoopType", &R::AnimationLoopType)
      .Member("Duration", &R::Duration)
      .Member("TargetEndColor", &R::TargetEndColor)
      .Member("TargetColor", &R::TargetColor)
      .Member("StartAlphaValue", &R::StartAlphaValue)
      .Member("EndAlphaValue", &R::EndAlphaValue)
      .Member("TargetStartVect3", &R::TargetStartVect3)
      .Member("TargetEndVect3", &R::TargetEndVect3)
      .Member("TargetInitVect3", &R::TargetInitVect3)
      .Member("targetStartScale", &R::targetStartScale)
      .Member("targetEndScale", &R::targetEndScale)
      .Member("targetType", &R::targetType)
      .Member("isOpenAnimCurve", &R::isOpenAnimCurve)
      .Field("animationCurve", &R::animationCurve)
      .Member("AnimIndex", &R::AnimIndex)
      .Member("AnimSubIndex", &R::AnimSubIndex)
      .Member("StartRotaVect3", &R::StartRotaVect3)
      .Member("EndRotaVect3", &R::EndRotaVect3)
      .Member("animationAddType", &R::animationAddType)
      .Member("IsInitStatus", &R::IsInitStatus)
      .Member("isFoldout", &R::isFoldout);

  auto type = types.Component<TweenPosition>("TweenPosition");
  // The window methods end in two optional arguments, where the play methods of `TweenAnimation`
  // end in three or more. `true` is therefore the second default here and the third there, which
  // matters to a call that passes the flag by position.
  type.Member("tweenPosInfos", &TweenPosition::tweenPosInfos)
      .Property("openWindowSeq", &TweenPosition::openWindowSeq)
      .Property("closeWindowSeq", &TweenPosition::closeWindowSeq)
      .Property("windowControllSeq", &TweenPosition::windowControllSeq)
      .Method("PlayOpenWindowAnim", &TweenPosition::PlayOpenWindowAnim, {nullptr, true})
      .Method("PlayCloseWindowAnim", &TweenPosition::PlayCloseWindowAnim, {nullptr, true})
      .Method("PlayControllWindowAnim", &TweenPosition::PlayControllWindowAnim, {nullptr, true})
      .Method("PlayWindowAnimByAssesData", &TweenPosition::PlayWindowAnimByAssesData, {nullptr, true})
      .Method("PlayAnchorMoveAnimForLua", &TweenPosition::PlayAnchorMoveAnimForLua);
  // One placing serves every kind: the record says what it animates.
  for (const char* name : {"PlayMoveAnimForLua", "PlayColorForLua", "PlayScaleForLua", "PlayAllObjAlphaForLua",
                           "PlayRotaForLua", "PlayAlphaForLua"}) {
    // All six names lead to the same function, and the name called is not handed to it, so
    // `PlayScaleForLua` and `PlayRotaForLua` do the same with the same record. The two zeros fill
    // the last two arguments when a call leaves them out. `PlayAnchorMoveAnimForLua` stays outside
    // the loop because it has a function of its own.
    type.Method(name, &TweenPosition::PlayForLua, {0, 0});
  }
}

}  // namespace

// The helpers sit in the unnamed namespace and can be named only in this file, so a new group of
// types stays unregistered until its helper is called here.
void UI::RegisterUiTweenTypes(Types& types) {
  RegisterTweenTools(types);
  RegisterWindowAnimations(types);
  RegisterOlderWindowTween(types);
}
