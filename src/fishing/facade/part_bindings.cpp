// The members of the fishing manager that reach the view's parts.
#include "engine/core/describe.h"
#include "engine/tween/tweens.h"
#include "fishing/bindings.h"
#include "fishing/camera/camera_object.h"
#include "fishing/cast/cast_ctrl.h"
#include "fishing/cast/input_ctrl.h"
#include "fishing/facade/forwards.h"
#include "fishing/fish/fish_object.h"
#include "fishing/floats/floats_object.h"
#include "fishing/line/box_object.h"
#include "fishing/line/line_object.h"
#include "fishing/rod/rod_object.h"
#include "fishing/skills/buff_ctrl.h"
#include "fishing/skills/skill_ctrl.h"

namespace Fishing {
namespace {

using namespace Forwards;
using engine::Description;
using engine::Overload;
using engine::Vector2;
using engine::Vector3;
using M = FishingManager;
using F = FishingObject;
using CameraX::CameraObject;

// The answer of a direction getter when its part is missing. It has length 1, so a script can use
// it as a direction, which a zero vector would not allow.
constexpr Vector3 kAhead{0, 0, 1};

// The functions registered here hold member pointers and no camera. PartOf looks the camera up on
// each call, so registration can run before a view exists and stays valid when the view is
// replaced.
void RegisterCameraMembers(Description<M>& manager) {
  // Ask is used where the script wants the result, as with GetPhoto, and Forward where any result
  // is dropped. Swapping Ask for Forward would still compile, but the script would get nothing
  // back.
  manager.Method("SetCameraAllowMSAA", Forward(&F::cameraX, &CameraObject::SetCameraAllowMSAA))
      .Method("GetPhoto", Ask(&F::cameraX, &CameraObject::GetPhoto))
      .Method("GetFishScreenPosition", Ask(&F::cameraX, &CameraObject::GetFishScreenPosition))
      .Method("SetCameraRotateEnable", Forward(&F::cameraX, &CameraObject::SetCameraRotateEnable))
      .Method("SetCameraVibrate", Forward(&F::cameraX, &CameraObject::SetVibrate))
      .Method("SetCameraShake", Forward(&F::cameraX, Overload<float, float, int, float>(&CameraObject::SetShake)))
      .Method("SetLineSoundInfo", Forward(&F::cameraX, &CameraObject::SetLineSFXVolume));
}

// Plain calls go through the templates. The last four members are written out because they reach
// the inner `floats` object, read a field or serve two parts, which one member pointer to a method
// cannot express.
void RegisterFloatMembers(Description<M>& manager) {
  using Floats::FloatsObject;
  // Takes a finished animation object, where Extend::LuaExtendForFish builds one from separate
  // numbers; both end in the same FloatsObject method.
  manager.Method("PlayFloatsAnimation", Forward(&F::floats, &FloatsObject::PlayFloatsAnimation))
      .Method("SetFloatsUpNum", Forward(&F::floats, &FloatsObject::SetUpNum))
      .Method("SetFloatsTweenScale", Forward(&F::floats, &FloatsObject::SetTweenScale))
      .Method("SetFloatsTimeScale", Forward(&F::floats, &FloatsObject::SetTimeScale))
      .Method("PlayFloatsRippleEffect", Forward(&F::floats, &FloatsObject::PlayRippleEffect))
      .Method("SetFloatsAvatar", Forward(&F::floats, &FloatsObject::SetFloatAvatar))
      .Method("StopFloatsSequence",
              [](M& self) {
                // The part can exist while its inner `floats` is null, so both are tested, the
                // part first. The tweens are killed by that inner object, which leaves tweens on
                // other nodes running.
                if (FloatsObject* floats = PartOf(self, &F::floats); floats && floats->floats) {
                  engine::tween::Kill(floats->floats);
                }
              })
      .Method("GetFloatsLocalPosition",
              [](M& self) {
                const FloatsObject* floats = PartOf(self, &F::floats);
                // The origin is also the answer when the part or its inner object is missing, so a
                // script cannot tell a missing float from one that rests at (0, 0, 0).
                return floats && floats->floats ? floats->floats->localPosition() : Vector3{};
              })
      .Method("GetFloatsNumUnitLength",
              [](M& self) {
                const FloatsObject* floats = PartOf(self, &F::floats);
                // A field, which Ask cannot reach because it takes a method. Without the float the
                // answer is 0, so a script that divides by it has to check first.
                return floats ? floats->floatsNumUnitLength : 0.f;
              })
      // The float model that the rod carries wears the same material.
      .Method("SetFloatsMaterial", [](M& self, const engine::MaybeText& materialName) {
        // The two parts are tested apart, with no early return, so the rod's model still changes
        // when there is no float, and the other way round.
        if (FloatsObject* floats = PartOf(self, &F::floats)) floats->SetFloatMaterial(materialName);
        if (Rod::RodObject* rod = PartOf(self, &F::rod)) rod->SetFloatMaterial(materialName);
      });
}

// A name listed more than once is one script method with several forms, which here differ in their
// number of arguments: SetFishAIRangeFXEnable takes one, three or four. A new form with a count
// already in use would be hard for a script's call to reach.
void RegisterFishMembers(Description<M>& manager) {
  using Fish::FishObject;
  // Overload picks a function by its parameters, since &FishObject::SetFishSplashFXEnable alone
  // names two and cannot be deduced. SetFishAvatar goes through Ask because its result is the new
  // character's id. The Store entries, such as SetFishMovePos, write a field and move nothing by
  // themselves: FishObject::UpdateAI reads the position later. SetFishMoveDir is a call because it
  // also keeps the previous direction.
  manager.Method("SetFishAnimationEnable", Forward(&F::fish, &FishObject::SetFishAnimationEnable))
      .Method("SetFishTransparent", Forward(&F::fish, &FishObject::SetFishTransparent))
      .Method("SetFishCharacterColor", Forward(&F::fish, &FishObject::SetFishCharacterColor))
      .Method("SetFishSplashFXEnable", Forward(&F::fish, Overload<bool>(&FishObject::SetFishSplashFXEnable)))
      .Method("SetFishSplashFXEnable",
              Forward(&F::fish, Overload<bool, Vector3, Vector3, Vector3>(&FishObject::SetFishSplashFXEnable)))
      .Method("SetFishAIFXEnable", Forward(&F::fish, &FishObject::SetFishAIFXEnable))
      .Method("SetFishAIFXInfo", Forward(&F::fish, &FishObject::SetFishAIFXInfo))
      .Method("SetFishAIFXColor", Forward(&F::fish, &FishObject::SetFishAIFXColor))
      .Method("SetFishAIFXLocalPosition", Forward(&F::fish, &FishObject::SetFishAIFXLocalPosition))
      .Method("SetFishAIFXLocalEulerAngles", Forward(&F::fish, &FishObject::SetFishAIFXLocalEulerAngles))
      .Method("SetFishAIFXLocalScale", Forward(&F::fish, &FishObject::SetFishAIFXLocalScale))
      .Method("SetJoystickFXEnable", Forward(&F::fish, &FishObject::SetJoystickFXEnable))
      .Method("SetJoystickFXInfo", Forward(&F::fish, &FishObject::SetJoystickFXInfo))
      .Method("SetJoystickFXColor", Forward(&F::fish, &FishObject::SetJoystickFXColor))
      .Method("SetJoystickFXLocalPosition", Forward(&F::fish, &FishObject::SetJoystickFXLocalPosition))
      .Method("SetJoystickFXLocalEulerAngles", Forward(&F::fish, &FishObject::SetJoystickFXLocalEulerAngles))
      .Method("SetJoystickFXLocalScale", Forward(&F::fish, &FishObject::SetJoystickFXLocalScale))
      .Method("SetFishAIRangeFXEnable", Forward(&F::fish, Overload<bool>(&FishObject::SetFishAIRangeFXEnable)))
      .Method("SetFishAIRangeFXEnable",
              Forward(&F::fish, Overload<bool, float, float, float>(&FishObject::SetFishAIRangeFXEnable)))
      // The scale and the colour change nothing: the ring keeps its own.
      .Method("SetFishAIRangeFXEnable",
              [](M& self, bool value, float /*scale*/, engine::Color /*color*/) {
                // Calls the one-argument form on purpose. The four-argument form would overwrite
                // the ring's scale and its visible distance and factor.
                if (FishObject* fish = PartOf(self, &F::fish)) fish->SetFishAIRangeFXEnable(value);
              })
      .Method("SetFishLandRangeFXEnable", Forward(&F::fish, Overload<bool>(&FishObject::SetFishLandRangeFXEnable)))
      .Method("SetFishLandRangeFXEnable",
              Forward(&F::fish, Overload<bool, float>(&FishObject::SetFishLandRangeFXEnable)))
      .Method("GetFxSplash", Ask(&F::fish, &FishObject::GetFxSplash))
      .Method("GetFishPosition", Ask(&F::fish, &FishObject::GetFishPosition))
      .Method("GetFishEulerAngles", AskOr(&F::fish, &FishObject::GetFishEulerAngles, kAhead))
      .Method("GetFishForward", AskOr(&F::fish, &FishObject::GetFishForward, kAhead))
      .Method("SetFishAvatar", Ask(&F::fish, &FishObject::SetFish))
      .Method("SetFishHPRate", Forward(&F::fish, &FishObject::SetFightHP))
      .Method("SetFishPullForce", Store(&F::fish, &FishObject::fishPullForce))
      .Method("SetFishAIDir", Store(&F::fish, &FishObject::fishAIDir))
      .Method("SetFishMovePos", Store(&F::fish, &FishObject::fishMovePos))
      .Method("SetFishMoveRange", Store(&F::fish, &FishObject::fishMoveRange))
      .Method("SetFishMoveDir", Forward(&F::fish, &FishObject::SetFishMoveDir))
      .Method("SetFishAwarkRotate", Forward(&F::fish, &FishObject::SetFishArrowsRotate))
      // A fish that jumps by the cast display hangs from the display's jump node, placed first.
      .Method("SetFishJump", [](M& self, int total, int i, const engine::MaybeText& name, float scale, float radius,
                                int hookIndex, float hookAngle, bool showHook, Vector3 posOffset, Vector3 angleOffset,
                                float waterFlowerSize, Vector3 localPosition) {
        // FishObject::SetFishJump starts the take-off splash and sound within the call, so the
        // node must be in place by then. The cast display is optional here: without it the node is
        // not moved, and the fish is still asked to load.
        if (CastCtrl* cast = PartOf(self, &F::_CastCtrl)) cast->SetFishJumpRootLocalPosition(localPosition);
        FishObject* fish = PartOf(self, &F::fish);
        // Answers 0 without a fish part, the same as SetFishJump gives for a slot out of range, so
        // a script needs one test for both.
        return fish ? fish->SetFishJump(total, i, name, scale, radius, hookIndex, hookAngle, showHook, posOffset,
                                        angleOffset, waterFlowerSize)
                    : 0;
      });
}

/// Sends the stick to the rod during a bout, and to the idle pivots before one. `input` changes nothing.
void PushJoystick(M& self, Vector2 direction) {
  // The status and both receivers live in the view, so without one the stick has nowhere to go and
  // the input is dropped.
  if (!self.fishingObject) return;
  F& root = *self.fishingObject;
  // The stick's second axis becomes z and y stays 0, so (0.5, -1) turns into (0.5, 0, -1).
  const Vector3 position{direction.x, 0, direction.y};
  // The status alone chooses the receiver. If the rod is missing in a status other than Idle, the
  // input is dropped and does not fall through to the idle pivots.
  if (root.fishingStatus != States::FISHING_STATUS::Idle) {
    if (root.rod) root.rod->SetJoystickFollowPosition(position);
  } else if (root._InputCtrl) {
    root._InputCtrl->OnIdleTouch(position);
  }
}

// The rod, the box and the line share this group. SetJoystickPosition and both forms of
// SetJoystickDirection end in PushJoystick, so a change there alters all three; the forms with a
// leading bool accept it just to match the scripts' calls.
void RegisterRodAndBoxMembers(Description<M>& manager) {
  using Box::BoxObject;
  using Rod::RodObject;
  // GetRodForward uses AskOr, because Ask would answer a zero vector without a rod. The two forms
  // of SetLineColor take one argument each and are told apart by its kind, a colour or a string.
  manager
      .Method("SetRodLengthType", Forward(&F::rod, &RodObject::SetRodLengthType))
      // Both forms take three numbers, so a script's call cannot choose between them: it gets the bend length.
      .Method("SetRodBendInfo", Forward(&F::rod, Overload<int, float, float>(&RodObject::SetRodBendInfo)))
      .Method("SetRodVibrateInfo", Forward(&F::rod, &RodObject::SetRodVibrateInfo))
      .Method("SetRodBlendFactor", Forward(&F::rod, &RodObject::SetRodBlendFactor))
      .Method("SetRodAvatar", Forward(&F::rod, &RodObject::SetRodAvatar))
      .Method("SetRodPullForce", Forward(&F::rod, &RodObject::SetRodPullForce))
      .Method("SetJoystickFollowFactor", Forward(&F::rod, &RodObject::SetJoystickFollowFactor))
      .Method("SetJoystickMoveFactor", Forward(&F::rod, &RodObject::SetJoystickMoveFactor))
      .Method("GetRodForward", AskOr(&F::rod, &RodObject::GetRodForward, kAhead))
      .Method("SetRodMainMaterial", Forward(&F::rod, &RodObject::SetRodMaterial))
      .Method("SetRodMaskTexture", Forward(&F::rod, &RodObject::SetRodStampTexture))
      .Method("SetJoystickPosition", [](M& self, bool /*input*/, Vector2 direction) { PushJoystick(self, direction); })
      .Method("SetJoystickDirection", [](M& self, bool /*input*/, Vector2 direction) { PushJoystick(self, direction); })
      .Method("SetJoystickDirection", [](M& self, Vector2 direction) { PushJoystick(self, direction); })
      .Method("SetBoxAvatar", Forward(&F::box, &BoxObject::SetBoxAvatar))
      .Method("SetBlurLayer", Forward(&F::box, &BoxObject::SetBlurLayer))
      .Method("SetBoxMaterial", Forward(&F::box, &BoxObject::SetBoxMaterial))
      .Method("SetBoxMaskTexture", Forward(&F::box, &BoxObject::SetBoxMaskTexture))
      .Method("SetNetMaterial", Forward(&F::box, &BoxObject::SetNetMaterial))
      .Method("SetNetMaskTexture", Forward(&F::box, &BoxObject::SetNetMaskTexture))
      .Method("SetLineColor", Forward(&F::line, Overload<engine::Color>(&Line::LineObject::SetColor)))
      .Method("SetLineColor", Forward(&F::line, Overload<const std::string&>(&Line::LineObject::SetColor)));
}

// The quoted names are what the scripts call, and some differ from the method behind them:
// SetCastGreatActive reaches SetCastGreatEnable, SetCastPointerEnable reaches SetCastEnable, and
// SetCastCurveEnable reaches SetCastCurveLineEnable. A method can be renamed freely, while a
// changed string breaks the scripts that use it.
void RegisterCastMembers(Description<M>& manager) {
  // Three of the setters, SetCastGreatPosition, SetCastPerfectPosition and
  // SetCastCurveTargetLocalPosition, go through Ask because they hand a result back to the script.
  // Without the cast display that result is the zero of its type, as it is for the getters and the
  // renderers below.
  manager.Method("SetCastRangeCurrEnable", Forward(&F::_CastCtrl, &CastCtrl::SetCastRangeCurrEnable))
      .Method("SetCastRangeNextEnable", Forward(&F::_CastCtrl, &CastCtrl::SetCastRangeNextEnable))
      .Method("SetCastRangeNearestEnable", Forward(&F::_CastCtrl, &CastCtrl::SetCastRangeNearestEnable))
      .Method("SetCastAreaEnable", Forward(&F::_CastCtrl, &CastCtrl::SetCastAreaEnable))
      .Method("SetCastCurveTargetEnable", Forward(&F::_CastCtrl, &CastCtrl::SetCastCurveTargetEnable))
      .Method("SetCastFreshEnable", Forward(&F::_CastCtrl, &CastCtrl::SetCastFreshEnable))
      .Method("SetCastRange", Forward(&F::_CastCtrl, &CastCtrl::SetCastRange))
      .Method("SetCastRangeNumber", Forward(&F::_CastCtrl, &CastCtrl::SetCastRangeNumber))
      .Method("SetCastArea", Forward(&F::_CastCtrl, &CastCtrl::SetCastArea))
      .Method("SetCastGreatPosition", Ask(&F::_CastCtrl, &CastCtrl::SetCastGreatPosition))
      .Method("SetCastPerfectPosition", Ask(&F::_CastCtrl, &CastCtrl::SetCastPerfectPosition))
      .Method("SetCastGreatRadius", Forward(&F::_CastCtrl, &CastCtrl::SetCastGreatRadius))
      .Method("SetCastPerfectRadius", Forward(&F::_CastCtrl, &CastCtrl::SetCastPerfectRadius))
      .Method("SetCastCurveTargetLocalPosition", Ask(&F::_CastCtrl, &CastCtrl::SetCastCurveTargetLocalPosition))
      .Method("SetCastCurveTargetPointRadius", Forward(&F::_CastCtrl, &CastCtrl::SetCastCurveTargetPointRadius))
      .Method("SetCastFreshLocalPosition", Forward(&F::_CastCtrl, &CastCtrl::SetCastFreshLocalPosition))
      .Method("GetCastGreatScreenPos", Ask(&F::_CastCtrl, &CastCtrl::GetCastGreatScreenPos))
      .Method("GetCastPerfectScreenPos", Ask(&F::_CastCtrl, &CastCtrl::GetCastPerfectScreenPos))
      .Method("PlayCastEffect", Forward(&F::_CastCtrl, &CastCtrl::PlayCastEffect))
      .Method("StopCastEffect", Forward(&F::_CastCtrl, &CastCtrl::StopCastEffect))
      .Method("SetCastGreatActive", Forward(&F::_CastCtrl, &CastCtrl::SetCastGreatEnable))
      .Method("SetCastPerfectActive", Forward(&F::_CastCtrl, &CastCtrl::SetCastPerfectEnable))
      .Method("SetCastPointerEnable", Forward(&F::_CastCtrl, &CastCtrl::SetCastEnable))
      .Method("SetCastCurveEnable", Forward(&F::_CastCtrl, &CastCtrl::SetCastCurveLineEnable))
      .Method("GetCastStrengthenEffect", Ask(&F::_CastCtrl, &CastCtrl::CastStrengthenEffect))
      .Method("GetCastCurveTargetRenderer", Ask(&F::_CastCtrl, &CastCtrl::RendererCurveTarget))
      .Method("GetCastGreatRenderer", Ask(&F::_CastCtrl, &CastCtrl::RendererGreat))
      .Method("GetCastPerfectRenderer", Ask(&F::_CastCtrl, &CastCtrl::RendererPerfect));
}

// Skills and buffs are separate parts of the view and are looked up apart, so the skill calls work
// without the buff part and the buff calls without the skill part.
void RegisterSkillMembers(Description<M>& manager) {
  // StopSkill and StopAllSkill do not reach the buff part from here. A script that wants both
  // ended has to call ClearAllBuff as well, unless the skill part does so itself.
  manager.Method("BeginSkill", Forward(&F::_SkillCtrl, &SkillCtrl::BeginSkill))
      .Method("StopSkill", Forward(&F::_SkillCtrl, &SkillCtrl::StopSkill))
      .Method("StopAllSkill", Forward(&F::_SkillCtrl, &SkillCtrl::StopAllSkill))
      .Method("ClearAllBuff", Forward(&F::_BuffCtrl, &BuffCtrl::ClearAllBuff))
      .Method("ClearBuff", Forward(&F::_BuffCtrl, &BuffCtrl::StopBuff))
      .Method("StartBuff", Forward(&F::_BuffCtrl, &BuffCtrl::StartBuff))
      .Method("StartBuff", [](M& self, int index, float time) {
        // The short form fills in zeros for the first two vectors and ones for the third, then
        // joins the full form. A script chooses between them by the number of arguments, so `time`
        // is the second argument here and the last one there.
        if (BuffCtrl* buffs = PartOf(self, &F::_BuffCtrl))
          buffs->StartBuff(index, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, time);
      });
}

}  // namespace

// Adds every group to one description, so the scripts see a single flat set of names on the
// manager. A new member belongs in the group of the part it reaches, and needs a name that no
// other group uses unless it is meant as another form.
void RegisterFacadePartTypes(Description<M>& manager) {
  // No name appears in two groups, so these calls do not depend on their order.
  RegisterCameraMembers(manager);
  RegisterFloatMembers(manager);
  RegisterFishMembers(manager);
  RegisterRodAndBoxMembers(manager);
  RegisterCastMembers(manager);
  RegisterSkillMembers(manager);
}

}  // namespace Fishing
