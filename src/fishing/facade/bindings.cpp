/*
 * Tells the script engine which names it may call on the fishing facade and what C++ runs for
 * each. RegisterFacadeTypes opens one description of the manager and passes it through the
 * helpers, which add members that forward to FishingManager, members with fixed answers, and
 * members that take their arguments and do nothing. The extension class and the feedback functions
 * go straight onto the type list, apart from the manager. The script names are string literals, so
 * the compiler cannot catch a misspelt one.
 */
#include "fishing/bindings.h"
#include "engine/core/describe.h"
#include "fishing/facade/fishing_manager.h"
#include "fishing/facade/fishing_utils.h"
#include "fishing/facade/forwards.h"
#include "fishing/facade/lua_extend_for_fish.h"

namespace Fishing {
namespace {

using engine::Description;
using engine::Overload;
using engine::Vector2;
using engine::Vector3;
using M = FishingManager;

void RegisterLifecycle(Description<M>& manager) {
  // The leading `::` matters: inside namespace Fishing a plain `Utils` would find Fishing::Utils
  // first, where the feedback functions live. `New` is bound to the singleton's initialiser
  // instead of a constructor. Repeating a name, as with InitFishing, adds a form with other
  // arguments; the form that takes a number drops it and calls the plain one. AddLineFightFX is
  // overloaded in C++ too, so Overload spells out the signature meant: with five arguments the
  // last is the time, with six the fifth is the shake and the sixth the time.
  manager.Static("New", &::Utils::Singleton::SingletonUtils::Init<M>)
      .Method("__eq", [](const M& a, const M& b) { return &a == &b; })
      .Constant("Template_Fishing", std::string(M::Template_Fishing))
      .ReadOnly("fishingObject", &M::fishingObject)
      .Property("BGMVolume", &M::BGMVolume, &M::SetBGMVolume)
      .Property("SFXVolume", &M::SFXVolume, &M::SetSFXVolume)
      .Method("InitBasic", &M::InitBasic)
      .Method("InitFishing", &M::InitFishing)
      .Method("InitFishing", [](M& self, int /*roleId*/) { self.InitFishing(); })
      .Method("DisposeFishing", &M::DisposeFishing)
      .Method("PauseFishing", &M::PauseFishing)
      .Method("ResumeFishing", &M::ResumeFishing)
      .Method("SetStatus", &M::SetStatus)
      .Method("SetAniType", &M::SetAniType)
      .Method("SetCastSpeedFactor", &M::SetCastSpeedFactor)
      .Method("SetCastTime", &M::SetCastTime)
      .Method("SetCastPosition", &M::SetCastPosition)
      .Method("SetCastCameraDistance", &M::SetCastCameraDistance)
      .Method("GetFishingStatusDuration", &M::GetFishingStatusDuration)
      .Method("SetFishingPosition", &M::SetFishingPosition)
      .Method("SetFishingForward", &M::SetFishingForward)
      .Method("SetFishingEulerAngles", &M::SetFishingEulerAngles)
      .Method("GetFishingEulerAngles", &M::GetFishingEulerAngles)
      .Method("PlayFightSound", &M::PlayFightSound)
      .Method("PlayFightBGM", &M::PlayFightBGM)
      .Method("StopFightBGM", &M::StopFightBGM)
      .Method("PlaySound", &M::PlaySound)
      .Method("PlayFX", &M::PlayFX)
      .Method("PlayEffectAudio", &M::PlayEffectAudio)
      .Method("SetFishingAIGridConfigIndex", &M::SetFishingAIGridConfigIndex)
      .Method(
          "AddLineFightFX",
          Overload<int, const std::string&, const std::string&, engine::Callback<void(int)>, float>(&M::AddLineFightFX))
      .Method("AddLineFightFX",
              Overload<int, const std::string&, const std::string&, engine::Callback<void(int)>, float, float>(
                  &M::AddLineFightFX));
}

/// Members that answer the same whatever the view does: some only tell whether there is a view.
void RegisterConstantAnswers(Description<M>& manager) {
  // True as soon as the manager holds a view, even an inactive one: DisposeFishing hides the view
  // but keeps the reference, so IsHooking stays true after it. The entries below capture this
  // lambda by copy because they run after this function has returned.
  const auto hasView = [](const M& self) { return static_cast<bool>(self.fishingObject); };
  manager.Method("IsHooking", hasView)
      .Method("IsHooking", [hasView](const M& self, int) { return hasView(self); })
      .Method("GetHookRate", [hasView](const M& self) { return hasView(self) ? 100 : 0; })
      .Method("GetHookRate", [hasView](const M& self, int) { return hasView(self) ? 100 : 0; })
      .Method("GetHookTips", [](const M&) { return -1; })
      .Method("IsFloatsSequencePlaying", hasView)
      .Method("IsFloatsSequenceComplete", [](const M&) { return false; })
      .Method("IsFightOver", [](const M&) { return false; })
      .Method("IsFishInSuccessArea", [](const M&) { return false; })
      .Method("IsFishInAIArea", [](const M&) { return false; })
      .Method("IsFishJump", [](const M&) { return false; })
      .Method("GetLineToAIFowardAngle", [](const M&) { return 0.f; })
      .Method("GetLineProjectToAIFowardAngle", [](const M&) { return 0.f; })
      .Method("GetJoystickProjectToAIForwardAngle", [](const M&) { return 0.f; })
      .Method("GetFishAIDirectionAngle", [](const M&) { return 0.f; })
      .Method("GetCastPointerAngleRate", [](const M&) { return 0.f; })
      .Method("GetFishAIDirection",
              [](const M&) {
                // A unit vector along z, so a script that works out an angle from it has a real
                // direction to start from.
                return Vector3{0, 0, 1};
              })
      .Method("GetRodJoystickDirection",
              [](const M&) {
                return Vector2{0, 0};
              })
      .Method("GetCastPointerScreenPos", [](const M&) {
        return Vector3{0, 0, 0};
      });
}

/// Members kept for the scripts' vocabulary, which change nothing.
void RegisterQuietMembers(Description<M>& manager) {
  // Three empty bodies, one for each argument type, serve the lists below, so a name must sit in
  // the list whose type matches what the scripts pass. A member given real behaviour must leave
  // its list, or the same name and arguments would be registered twice.
  const auto text = [](M&, const std::string&) {};
  const auto number = [](M&, float) {};
  const auto flag = [](M&, bool) {};
  for (const char* name : {"SetConfigFishAIUpdateFrequency", "SetConfigFishAISpeedRate", "SetConfigFishAIMaxSpeedRate",
                           "SetFloatsTexture", "SetFloatsMaskTexture", "SetRodMainTexture", "SetFashionTexture",
                           "SetHookTexture", "SetBoxTexture", "SetNetTexture", "SetBasinTexture", "SetHolderTexture"}) {
    manager.Method(name, text);
  }
  for (const char* name :
       {"SetFishAISpeedRateFactor", "SetFishAITurnFrequencyRate", "SetRodTonality", "SetFloatsCastDistance",
        "SetFloatsRealDistance", "SetRodSpeedAIRate", "SetRodPullRate", "SetFishWeight", "SetFishSpeed",
        "SetCastDistance", "SetCastGreatAngleRate", "SetCastGreatRangeRate", "SetCastPerfectAngleRate",
        "SetCastPerfectRangeRate", "SetCastPointerSpeedRate", "SetCastPointerAngleRate"}) {
    manager.Method(name, number);
  }
  for (const char* name : {"SetFishQTEResult", "SetFishWithoutLineBreak", "SetFishAIGuideFXEnable",
                           "SetFishAILimitInScreen", "SetInputEnable"}) {
    manager.Method(name, flag);
  }
  // SetFloatsCastDistance appears a second time here: this is its two-number form, beside the
  // one-number form from the list above.
  manager.Method("SetFloatsCastDistance", [](M&, float, float) {})
      .Method("PlayFloatsSequence", [](M&, int) {})
      .Method("SetFishFishionEnable", [](M&, int, bool) {})
      .Method("SetRodLengthScale", [](M&, float, float) {})
      .Method("GetJoystickFollowPosition", [](M&) {})
      .Method("SetFishJumpTriggerInfo", [](M&, float, float, float) {})
      .Method("SetFishAIState", [](M&, int) {})
      .Method("SetFishSprintSpeed", [](M&, float, float) {})
      .Method("SetCastRange", [](M&, float, float) {})
      // The view's blur and bloom have no effect; the short forms only pick the defaults of the long ones.
      .Method("SetFishingCameraBlurEnable", [](M&, bool) {})
      .Method("SetFishingCameraBlurEnable", [](M&, bool, int, float, int) {})
      .Method("SetFishingCameraBloomEnable", [](M&, bool) {})
      .Method("SetFishingCameraBloomEnable", [](M&, bool, float, engine::Color, float) {});
}

void RegisterExtensions(engine::Types& types) {
  using Extend::LuaExtendForFish;
  // Overload is needed here as well, since a bare pointer to AddLineFightFX would be ambiguous
  // between its two forms.
  types.Class<LuaExtendForFish>("Extend.LuaExtendForFish")
      .Constructor<>()
      .Static("ChangeBGMVolume", &LuaExtendForFish::ChangeBGMVolume)
      .Static("ChangeSFXVolume", &LuaExtendForFish::ChangeSFXVolume)
      .Static("ChangeWaterMode", &LuaExtendForFish::ChangeWaterMode)
      .Static("ChangeBloomMode", &LuaExtendForFish::ChangeBloomMode)
      .Static("ChangeVibrateMode", &LuaExtendForFish::ChangeVibrateMode)
      .Static("CheckSignupResult", &LuaExtendForFish::CheckSignupResult)
      .Static("AddLineFightFX",
              Overload<int, const std::string&, const std::string&, engine::Callback<void(int)>, float>(
                  &LuaExtendForFish::AddLineFightFX))
      .Static("AddLineFightFX",
              Overload<int, const std::string&, const std::string&, engine::Callback<void(int)>, float, float>(
                  &LuaExtendForFish::AddLineFightFX))
      .Static("PlayFloatsAnimation", &LuaExtendForFish::PlayFloatsAnimation);
  // Functions only: no constructor is given under this name.
  types.Statics("Fishing.Utils.FishingUtils")
      .Static("SimpleFeedbackFloat", &Fishing::Utils::SimpleFeedbackFloat)
      .Static("SimpleFeedback", &Fishing::Utils::SimpleFeedback);
}

}  // namespace

void RegisterFacadeTypes(engine::Types& types) {
  // The helpers share this one description, so the manager's members gather on a single script
  // type. RegisterExtensions takes the type list instead, because what it adds does not belong to
  // the manager.
  auto manager = types.Singleton<M>("FishingManager");
  RegisterLifecycle(manager);
  RegisterConstantAnswers(manager);
  RegisterQuietMembers(manager);
  RegisterFacadePartTypes(manager);
  RegisterExtensions(types);
}

}  // namespace Fishing
