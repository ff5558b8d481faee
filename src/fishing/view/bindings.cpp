/*
 * Tells the engine's type registry about the fishing view: its enums, the settings records of the
 * statuses, the base of its parts, and its root object. Each entry pairs a text name with an
 * enumerator or a pointer to a member, so no view object is touched here. `RegisterViewTypes` runs
 * the helpers of the unnamed namespace and then adds two components; `RegisterFishingObjectTypes`
 * adds the root, whose base and settings records the former registers. The text names are separate
 * from the C++ ones: renaming a member leaves its text as it was, and a new member needs its own
 * line.
 */
#include "fishing/bindings.h"
#include "engine/core/describe.h"
#include "fishing/camera/camera_object.h"
#include "fishing/cast/cast_ctrl.h"
#include "fishing/cast/input_ctrl.h"
#include "fishing/fish/fish_object.h"
#include "fishing/floats/floats_object.h"
#include "fishing/line/box_object.h"
#include "fishing/line/line_object.h"
#include "fishing/rod/rod_object.h"
#include "fishing/skills/buff_ctrl.h"
#include "fishing/skills/skill_ctrl.h"
#include "fishing/view/actions.h"
#include "fishing/view/base_object.h"
#include "fishing/view/fishing_fx.h"
#include "fishing/view/fishing_object.h"

namespace Fishing {
namespace {

using namespace engine;
using namespace States;
using namespace Actions;

// Constants are given as enumerators, not as numbers, so their values follow the enum if it is
// reordered. A new enumerator needs a line of its own here to have a text name.
void RegisterStates(Types& types) {
  // A part is DEACTIVE when constructed and again after `Dispose`; `Init` is what makes it ACTIVE.
  types.Enum<ACTIVE_STATUS>("Fishing.States.ACTIVE_STATUS")
      .Constant("DEACTIVE", ACTIVE_STATUS::DEACTIVE)
      .Constant("ACTIVE", ACTIVE_STATUS::ACTIVE);
  // Kept apart from the active status: `Dispose` does not set it, so a part disposed while playing
  // still says Play.
  types.Enum<PLAY_STATUS>("Fishing.States.PLAY_STATUS")
      .Constant("Play", PLAY_STATUS::Play)
      .Constant("Pause", PLAY_STATUS::Pause);
  // Each of these eight has a settings record registered further down, from `ActionIdle` to
  // `ActionFailure`. A new status would need a constant here and, to have settings, a record and a
  // field on the root.
  types.Enum<FISHING_STATUS>("Fishing.States.FISHING_STATUS")
      .Constant("Idle", FISHING_STATUS::Idle)
      .Constant("Cast", FISHING_STATUS::Cast)
      .Constant("Watch", FISHING_STATUS::Watch)
      .Constant("Hit", FISHING_STATUS::Hit)
      .Constant("Fight", FISHING_STATUS::Fight)
      .Constant("Success", FISHING_STATUS::Success)
      .Constant("Show", FISHING_STATUS::Show)
      .Constant("Failure", FISHING_STATUS::Failure);
  // The type enums refine a status. `SetStatus` takes the type as a plain int beside the status,
  // so nothing in its signature ties a type to the right status. Show has no type enum.
  types.Enum<FISHING_IDLE_TYPE>("Fishing.States.FISHING_IDLE_TYPE").Constant("Normal", FISHING_IDLE_TYPE::Normal);
  // The three grades match the three result clips of `ActionCast`: `NormalCastSFX`, `GoodCastSFX`
  // and `PerfectCastSFX`.
  types.Enum<FISHING_CAST_TYPE>("Fishing.States.FISHING_CAST_TYPE")
      .Constant("Normal", FISHING_CAST_TYPE::Normal)
      .Constant("Good", FISHING_CAST_TYPE::Good)
      .Constant("Perfect", FISHING_CAST_TYPE::Perfect);
  types.Enum<FISHING_WATCH_TYPE>("Fishing.States.FISHING_WATCH_TYPE").Constant("Normal", FISHING_WATCH_TYPE::Normal);
  types.Enum<FISHING_HIT_TYPE>("Fishing.States.FISHING_HIT_TYPE").Constant("Normal", FISHING_HIT_TYPE::Normal);
  types.Enum<FISHING_FIGHT_TYPE>("Fishing.States.FISHING_FIGHT_TYPE").Constant("Normal", FISHING_FIGHT_TYPE::Normal);
  // Only Normal has a name; the landing kinds 0, 1 and 2 that divide the fields of `ActionSuccess`
  // are bare numbers.
  types.Enum<FISHING_SUCCESS_TYPE>("Fishing.States.FISHING_SUCCESS_TYPE")
      .Constant("Normal", FISHING_SUCCESS_TYPE::Normal);
  // These values serve as positions in `ActionFailure::FailureSFXList`, so reordering the enum
  // would pair failures with other clips unless the lists are reordered too.
  types.Enum<FISHING_FAILURE_TYPE>("Fishing.States.FISHING_FAILURE_TYPE")
      .Constant("LineBroken", FISHING_FAILURE_TYPE::LineBroken)
      .Constant("FishRun", FISHING_FAILURE_TYPE::FishRun)
      .Constant("PullEmpty", FISHING_FAILURE_TYPE::PullEmpty);
}

// Each chained `Field` adds to the record that opened the chain, so a line belongs to the chain
// whose struct its pointer names.
void RegisterIdleAndCast(Types& types) {
  // Defaults are in the struct, not here: a fresh `ActionIdle` has a field of view of 60, a near
  // plane of 0.1 and a far plane of 1000, while its durations are 0. `EnvironmentSFXIntervalRange`
  // holds both bounds of the pause in one vector, where `ActionWatch` uses two floats for each of
  // its ranges.
  types.Record<ActionIdle>("Fishing.Actions.ActionIdle")
      .Field("duration", &ActionIdle::duration)
      .Field("cameraFOV", &ActionIdle::cameraFOV)
      .Field("cameraNear", &ActionIdle::cameraNear)
      .Field("cameraFar", &ActionIdle::cameraFar)
      .Field("cameraPosition", &ActionIdle::cameraPosition)
      .Field("cameraEulerAngles", &ActionIdle::cameraEulerAngles)
      .Field("rodPosition", &ActionIdle::rodPosition)
      .Field("SceneBGMPlayer", &ActionIdle::SceneBGMPlayer)
      .Field("SceneBGMList", &ActionIdle::SceneBGMList)
      .Field("EnvironmentBGMPlayer", &ActionIdle::EnvironmentBGMPlayer)
      .Field("EnvironmentBGMList", &ActionIdle::EnvironmentBGMList)
      .Field("EnvironmentSFXPlayer", &ActionIdle::EnvironmentSFXPlayer)
      .Field("EnvironmentSFXIntervalRange", &ActionIdle::EnvironmentSFXIntervalRange)
      .Field("EnvironmentSFXList", &ActionIdle::EnvironmentSFXList)
      .Field("fishJumpLocalEulerAngles", &ActionIdle::fishJumpLocalEulerAngles)
      .Field("fishJumpLocalPosition", &ActionIdle::fishJumpLocalPosition)
      .Field("fishJumpUpFx", &ActionIdle::fishJumpUpFx)
      .Field("fishJumpUpSoundPlayer", &ActionIdle::fishJumpUpSoundPlayer)
      .Field("fishJumpUpAudio", &ActionIdle::fishJumpUpAudio)
      .Field("fishJumpUpFxDuration", &ActionIdle::fishJumpUpFxDuration)
      .Field("fishJumpDownFx", &ActionIdle::fishJumpDownFx)
      .Field("fishJumpDownSoundPlayer", &ActionIdle::fishJumpDownSoundPlayer)
      .Field("fishJumpDownAudio", &ActionIdle::fishJumpDownAudio)
      .Field("fishJumpDownFxDuration", &ActionIdle::fishJumpDownFxDuration)
      .Field("fishJumpDownFxDelay", &ActionIdle::fishJumpDownFxDelay);
  // `castAniTime` divides the cast time to give the time factor, so it must not be 0; its default
  // is 1. With a cast time of 3 and a `castAniTime` of 2 the factor is 1.5, and a
  // `cameraDuration2` of 0.4 lasts 0.6 seconds. `cameraDuration3` stretches in the same way.
  types.Record<ActionCast>("Fishing.Actions.ActionCast")
      .Field("duration", &ActionCast::duration)
      .Field("castAniTime", &ActionCast::castAniTime)
      .Field("cameraDuration2", &ActionCast::cameraDuration2)
      .Field("cameraDuration3", &ActionCast::cameraDuration3)
      .Field("rodCastTime", &ActionCast::rodCastTime)
      .Field("rodCastPlayer", &ActionCast::rodCastPlayer)
      .Field("longRodCastSFX", &ActionCast::longRodCastSFX)
      .Field("shortRodCastSFX", &ActionCast::shortRodCastSFX)
      .Field("rodCastResultTime", &ActionCast::rodCastResultTime)
      .Field("rodCastResultPlayer", &ActionCast::rodCastResultPlayer)
      .Field("PerfectCastSFX", &ActionCast::PerfectCastSFX)
      .Field("GoodCastSFX", &ActionCast::GoodCastSFX)
      .Field("NormalCastSFX", &ActionCast::NormalCastSFX)
      .Field("sprayFXTime", &ActionCast::sprayFXTime)
      .Field("fxSpray", &ActionCast::fxSpray)
      .Field("fxRipple", &ActionCast::fxRipple)
      .Field("fxRipplePlayTime", &ActionCast::fxRipplePlayTime)
      .Field("fxRipplePlayInterval", &ActionCast::fxRipplePlayInterval)
      .Field("fxRippleSizeScale", &ActionCast::fxRippleSizeScale)
      .Field("fxRippleSizeDistortion", &ActionCast::fxRippleSizeDistortion)
      .Field("sprayFXSoundPlayer", &ActionCast::sprayFXSoundPlayer)
      .Field("sprayFXSound", &ActionCast::sprayFXSound)
      .Field("floatsPosition", &ActionCast::floatsPosition)
      .Field("floatsEulerAngles", &ActionCast::floatsEulerAngles)
      .Field("floatsTweenTime", &ActionCast::floatsTweenTime);
}

void RegisterWatchToFight(Types& types) {
  types.Record<ActionWatch>("Fishing.Actions.ActionWatch")
      .Field("duration", &ActionWatch::duration)
      .Field("fxBubble", &ActionWatch::fxBubble)
      .Field("fxBubbleIntervalMin", &ActionWatch::fxBubbleIntervalMin)
      .Field("fxBubbleIntervalMax", &ActionWatch::fxBubbleIntervalMax)
      .Field("fxBubbleDuration", &ActionWatch::fxBubbleDuration)
      .Field("fxBubbleRangeMin", &ActionWatch::fxBubbleRangeMin)
      .Field("fxBubbleRangeMax", &ActionWatch::fxBubbleRangeMax);
  // Rod, role and effect sounds each name their own player. The five effects are templates held by
  // shared pointer, so several records may refer to the same one.
  types.Record<ActionHit>("Fishing.Actions.ActionHit")
      .Field("duration", &ActionHit::duration)
      .Field("cameraPosition", &ActionHit::cameraPosition)
      .Field("cameraEulerAngles", &ActionHit::cameraEulerAngles)
      .Field("rodPosition", &ActionHit::rodPosition)
      .Field("RodSFXPlayer", &ActionHit::RodSFXPlayer)
      .Field("longRodSFX", &ActionHit::longRodSFX)
      .Field("shortRodSFX", &ActionHit::shortRodSFX)
      .Field("RoleSFXPlayer", &ActionHit::RoleSFXPlayer)
      .Field("RoleSFX", &ActionHit::RoleSFX)
      .Field("EffectSFXPlayer", &ActionHit::EffectSFXPlayer)
      .Field("EffectSFX", &ActionHit::EffectSFX)
      .Field("fxRange", &ActionHit::fxRange)
      .Field("fxLandRange", &ActionHit::fxLandRange)
      .Field("fxSplash", &ActionHit::fxSplash)
      .Field("fxFishAI", &ActionHit::fxFishAI)
      .Field("fxJoystick", &ActionHit::fxJoystick);
  // `FightBGMList` and `FightAudioList` hold any number of clips for their player; the other
  // sounds here are single clips. Each source stands directly before its clip or clips, in the
  // struct and here alike.
  types.Record<ActionFight>("Fishing.Actions.ActionFight")
      .Field("duration", &ActionFight::duration)
      .Field("cameraPosition", &ActionFight::cameraPosition)
      .Field("cameraEulerAngles", &ActionFight::cameraEulerAngles)
      .Field("FightBGMPlayer", &ActionFight::FightBGMPlayer)
      .Field("FightBGMList", &ActionFight::FightBGMList)
      .Field("LineSFXPlayer", &ActionFight::LineSFXPlayer)
      .Field("LineSFX", &ActionFight::LineSFX)
      .Field("FightAudioPlayer", &ActionFight::FightAudioPlayer)
      .Field("FightAudioList", &ActionFight::FightAudioList)
      .Field("fishDeadSoundPlayer", &ActionFight::fishDeadSoundPlayer)
      .Field("fishDeadSound", &ActionFight::fishDeadSound)
      .Field("fishDeadFX", &ActionFight::fishDeadFX)
      .Field("fishDeadFXTime", &ActionFight::fishDeadFXTime)
      .Field("fishDeadRoleSoundPlayer", &ActionFight::fishDeadRoleSoundPlayer)
      .Field("fishDeadRoleSound", &ActionFight::fishDeadRoleSound)
      .Field("jumpTime", &ActionFight::jumpTime)
      .Field("jumpScale", &ActionFight::jumpScale)
      .Field("jumpSpeedScale", &ActionFight::jumpSpeedScale)
      .Field("jumpBeginEffect", &ActionFight::jumpBeginEffect)
      .Field("jumpBeginEffectTime", &ActionFight::jumpBeginEffectTime)
      .Field("jumpBeginAudioPlayer", &ActionFight::jumpBeginAudioPlayer)
      .Field("jumpBeginAudio", &ActionFight::jumpBeginAudio)
      .Field("jumpEndEffect", &ActionFight::jumpEndEffect)
      .Field("jumpEndEffectTime", &ActionFight::jumpEndEffectTime)
      .Field("jumpEndAudioPlayer", &ActionFight::jumpEndAudioPlayer)
      .Field("jumpEndAudio", &ActionFight::jumpEndAudio)
      .Field("qteSFXPlayer", &ActionFight::qteSFXPlayer)
      .Field("qteSuccessSFX", &ActionFight::qteSuccessSFX)
      .Field("qteFailureSFX", &ActionFight::qteFailureSFX)
      .Field("qteRoleSFXPlayer", &ActionFight::qteRoleSFXPlayer)
      .Field("qteRoleSuccessSFX", &ActionFight::qteRoleSuccessSFX)
      .Field("qteRoleFailureSFX", &ActionFight::qteRoleFailureSFX);
}

void RegisterLanding(Types& types) {
  // A tuning change to landing kind 0 belongs in an `N_` field and one to kinds 1 or 2 in a `T_`
  // field, except for the begin effect, which is taken from `N_FishLandBeginFX` for them too.
  // `T_SlowValue` starts at 1 and `T_FlashColor` at white, unlike the other plain numbers, which
  // start at 0.
  types.Record<ActionSuccess>("Fishing.Actions.ActionSuccess")
      .Field("duration", &ActionSuccess::duration)
      .Field("N_CameraLandDuration", &ActionSuccess::N_CameraLandDuration)
      .Field("N_CameraLandEndEulerAngles", &ActionSuccess::N_CameraLandEndEulerAngles)
      .Field("N_RodJoystickFollowPosition", &ActionSuccess::N_RodJoystickFollowPosition)
      .Field("N_FishLandDuration", &ActionSuccess::N_FishLandDuration)
      .Field("N_FishLandEase", &ActionSuccess::N_FishLandEase)
      .Field("N_FishLandBeingEulerAngles", &ActionSuccess::N_FishLandBeingEulerAngles)
      .Field("N_FishLandEndPosition", &ActionSuccess::N_FishLandEndPosition)
      .Field("N_FishRockAngular", &ActionSuccess::N_FishRockAngular)
      .Field("N_FishRockAngularFactor", &ActionSuccess::N_FishRockAngularFactor)
      .Field("N_FishRockTime", &ActionSuccess::N_FishRockTime)
      .Field("N_FishLandBeginFX", &ActionSuccess::N_FishLandBeginFX)
      .Field("N_FishLandBeginFXDuration", &ActionSuccess::N_FishLandBeginFXDuration)
      .Field("N_FishLandSFXPlayer", &ActionSuccess::N_FishLandSFXPlayer)
      .Field("N_FishLandBeginSFX", &ActionSuccess::N_FishLandBeginSFX)
      .Field("N_RoleSFXBeginTime", &ActionSuccess::N_RoleSFXBeginTime)
      .Field("N_RoleSFXPlayer", &ActionSuccess::N_RoleSFXPlayer)
      .Field("N_RoleSFX", &ActionSuccess::N_RoleSFX)
      .Field("T_CameraLandBeginTime", &ActionSuccess::T_CameraLandBeginTime)
      .Field("T_CameraLandDuration", &ActionSuccess::T_CameraLandDuration)
      .Field("T_CameraLandEndEulerAngles", &ActionSuccess::T_CameraLandEndEulerAngles)
      .Field("T_FishLandDuration", &ActionSuccess::T_FishLandDuration)
      .Field("T_FishLandBeginPosition", &ActionSuccess::T_FishLandBeginPosition)
      .Field("T_FishLandBeginEulerAngles", &ActionSuccess::T_FishLandBeginEulerAngles)
      .Field("T_FishLandEndPosition", &ActionSuccess::T_FishLandEndPosition)
      .Field("T_FishLandEndEulerAngles", &ActionSuccess::T_FishLandEndEulerAngles)
      .Field("T_FishLandBeginFX", &ActionSuccess::T_FishLandBeginFX)
      .Field("T_FishLandBeginFXDuration", &ActionSuccess::T_FishLandBeginFXDuration)
      .Field("T_FishLandSFXPlayer", &ActionSuccess::T_FishLandSFXPlayer)
      .Field("T_FishLandBeginSFX", &ActionSuccess::T_FishLandBeginSFX)
      .Field("T_RoleSFXBeginTime", &ActionSuccess::T_RoleSFXBeginTime)
      .Field("T_RoleSFXPlayer", &ActionSuccess::T_RoleSFXPlayer)
      .Field("T_RoleSFX", &ActionSuccess::T_RoleSFX)
      .Field("T_SlowBeginTime", &ActionSuccess::T_SlowBeginTime)
      .Field("T_SlowValue", &ActionSuccess::T_SlowValue)
      .Field("T_FlashBeginTime", &ActionSuccess::T_FlashBeginTime)
      .Field("T_FlashDuration", &ActionSuccess::T_FlashDuration)
      .Field("T_FlashColor", &ActionSuccess::T_FlashColor)
      .Field("T_PhotoBeginTime", &ActionSuccess::T_PhotoBeginTime)
      .Field("T_PhotoDuration", &ActionSuccess::T_PhotoDuration)
      .Field("T_PhotoSFXPlayer", &ActionSuccess::T_PhotoSFXPlayer)
      .Field("T_PhotoSFX", &ActionSuccess::T_PhotoSFX);
  types.Record<ActionShow>("Fishing.Actions.ActionShow")
      .Field("duration", &ActionShow::duration)
      .Field("fishStaticAngular", &ActionShow::fishStaticAngular)
      .Field("fishSlideAngular", &ActionShow::fishSlideAngular)
      .Field("fishRockAngular", &ActionShow::fishRockAngular)
      .Field("fishRockAngularFactor", &ActionShow::fishRockAngularFactor)
      .Field("fishRockTime", &ActionShow::fishRockTime)
      .Field("fishSwingSoundPlayer", &ActionShow::fishSwingSoundPlayer)
      .Field("fishSwingSound", &ActionShow::fishSwingSound)
      .Field("fishSwingTexture", &ActionShow::fishSwingTexture)
      .Field("shutterDuration", &ActionShow::shutterDuration)
      .Field("shutterNum", &ActionShow::shutterNum)
      .Field("flashDuration", &ActionShow::flashDuration);
  // `FailureSFXList` must be long enough for the largest failure value, since the failure type is
  // used as the index. A constant added to FISHING_FAILURE_TYPE needs a clip at its position. The
  // camera and rod fields have the same names as in `ActionHit` but are separate values.
  types.Record<ActionFailure>("Fishing.Actions.ActionFailure")
      .Field("duration", &ActionFailure::duration)
      .Field("cameraPosition", &ActionFailure::cameraPosition)
      .Field("cameraEulerAngles", &ActionFailure::cameraEulerAngles)
      .Field("rodPosition", &ActionFailure::rodPosition)
      .Field("FailureSFXPlayer", &ActionFailure::FailureSFXPlayer)
      .Field("FailureSFXList", &ActionFailure::FailureSFXList)
      .Field("failureTexture", &ActionFailure::failureTexture);
}

// These three belong to no single status, and the root registers no field of their types.
void RegisterSmallRecords(Types& types) {
  // The four values travel together as one argument; the default is a shake of no length and no
  // strength.
  types.Record<Shake>("Fishing.Actions.Shake")
      .Field("duration", &Shake::duration)
      .Field("shakeStrength", &Shake::shakeStrength)
      .Field("shakeVibrato", &Shake::shakeVibrato)
      .Field("shakeRandomness", &Shake::shakeRandomness);
  // The picture and the clip are shared pointers, so copying a `PlayFish` copies references, not
  // the assets.
  types.Record<PlayFish>("Fishing.Actions.PlayFish")
      .Field("time", &PlayFish::time)
      .Field("texture", &PlayFish::texture)
      .Field("audio", &PlayFish::audio);
  // Pairs a colour with each end of a value range. Both ends start at 0, so an unfilled record has
  // a range of zero width, which matters to code that divides by it.
  types.Record<UIColor>("Fishing.Actions.UIColor")
      .Field("minValue", &UIColor::minValue)
      .Field("maxValue", &UIColor::maxValue)
      .Field("minColor", &UIColor::minColor)
      .Field("maxColor", &UIColor::maxColor);
}

}  // namespace

// Enums and records are registered before the components, whose members are of those types. The
// helpers share nothing but `types`.
void RegisterViewTypes(Types& types) {
  RegisterStates(types);
  RegisterIdleAndCast(types);
  RegisterWatchToFight(types);
  RegisterLanding(types);
  RegisterSmallRecords(types);
  // These members are state kept by the lifecycle calls. Assigning `fishingStatus` directly would
  // skip what `SetStatus` does: `statusTick` would not restart, `lastStatus` would keep its old
  // value, and neither `OnReset` nor `OnSetStatus` would run.
  types.Component<BaseObject>("Fishing.BaseObject")
      .Member("activeStatus", &BaseObject::activeStatus)
      .Member("playStatus", &BaseObject::playStatus)
      .Member("fishingStatus", &BaseObject::fishingStatus)
      .Member("lastStatus", &BaseObject::lastStatus)
      .Member("statusTick", &BaseObject::statusTick);
  // Both `time` and `tick` are registered here, unlike `SkillFX`, which registers `time` alone.
  types.Component<FishingFX>("Fishing.FishingFX").Member("time", &FishingFX::time).Member("tick", &FishingFX::tick);
}

void RegisterFishingObjectTypes(Types& types) {
  using F = FishingObject;
  // The `action` settings are held by value, so each root has its own copy of them.
  // `castTimeFactor` and `SuccessType` each appear twice under one name, as a `Field` and as
  // `ReadOnly`; a change of name has to be made on both lines. The status members come with the
  // base `BaseObject` and are not repeated.
  types.Component<F, BaseObject>("Fishing.FishingObject")
      .Field("_Root", &F::_Root)
      .Field("rod", &F::rod)
      .Field("box", &F::box)
      .Field("floats", &F::floats)
      .Field("line", &F::line)
      .Field("fish", &F::fish)
      .Field("cameraX", &F::cameraX)
      .Field("_CastCtrl", &F::_CastCtrl)
      .Field("_InputCtrl", &F::_InputCtrl)
      .Field("_BuffCtrl", &F::_BuffCtrl)
      .Field("_SkillCtrl", &F::_SkillCtrl)
      .Field("actionIdle", &F::actionIdle)
      .Field("actionCast", &F::actionCast)
      .Field("actionWatch", &F::actionWatch)
      .Field("actionHit", &F::actionHit)
      .Field("actionFight", &F::actionFight)
      .Field("actionSuccess", &F::actionSuccess)
      .Field("actionShow", &F::actionShow)
      .Field("actionFailure", &F::actionFailure)
      .Member("aniType", &F::aniType)
      .Member("castTime", &F::castTime)
      .Field("castTimeFactor", &F::castTimeFactor)
      .ReadOnly("castTimeFactor", &F::castTimeFactor)
      .Member("castSpeedFactor", &F::castSpeedFactor)
      .Member("castPosition", &F::castPosition)
      .Member("castCameraDistance", &F::castCameraDistance)
      .Member("waterHeight", &F::waterHeight)
      .Field("SuccessType", &F::SuccessType)
      .ReadOnly("SuccessType", &F::SuccessType);
}

}  // namespace Fishing
