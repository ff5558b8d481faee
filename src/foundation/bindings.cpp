/*
 * Registers the foundation's classes, static functions and components with the engine's type
 * registry, under text names that need not match their C++ paths. RegisterFoundationTypes is the
 * way in: it hands one Types object to a helper for each area and then to the registrars of the
 * sub-folders. An entry passes either a pointer to the C++ function or member, or a lambda that
 * adapts the call, as for format lists and absent texts. No state is kept here, so the outcome
 * lives in that Types object.
 */
#include "foundation/bindings.h"

#include "engine/core/describe.h"
#include "engine/core/format.h"
#include "foundation/logging/log_control.h"
#include "foundation/logging/udebug.h"
#include "foundation/objects/fps_counter.h"
#include "foundation/objects/script_props_proxy.h"
#include "foundation/settings/cookie_util.h"
#include "foundation/settings/global.h"
#include "foundation/text/color_utils.h"
#include "foundation/text/language_manager.h"
#include "foundation/time/time_util.h"

namespace foundation {
namespace {

using engine::Arguments;
using engine::MaybeText;
using engine::Overload;
using engine::Types;
using engine::Value;

/// The format arguments may come one by one, or as one table.
std::vector<Value> Unpacked(Arguments args) {
  // The size is tested first because front() needs at least one argument. A lone table is spread
  // into its items, so a table of 1 and 2 gives the same list as 1 and 2 passed one by one. A
  // table beside other arguments stays a single value, and no arguments give an empty list.
  if (args.size() == 1 && args.front().kind() == Value::Kind::Table) return args.front().held()->Items();
  return {args.begin(), args.end()};
}

// Print goes in twice under one name: for a single value, and for a format with its arguments. The
// second form and SafeFormat both send their arguments through Unpacked, so they treat a lone
// table alike. LogException turns the value it gets into text and wraps that in a ScriptError, so
// a caller need not hold an error object to report one.
void RegisterLogging(Types& types) {
  namespace UDebug = GameBase::DebugExt::UDebug;
  // `enabled` is written through SetEnabled, whereas `_enabled` is bound to the switch itself, so
  // a write to it does not pass through that setter.
  types.Statics("GameBase.DebugExt.UDebug")
      .StaticProperty("enabled", &UDebug::enabled, &UDebug::SetEnabled)
      .StaticState("_enabled", &UDebug::Switches::_enabled)
      .StaticState("showCallStackEnabled", &UDebug::Switches::showCallStackEnabled)
      .Static("Log", &UDebug::Log)
      .Static("LogError", &UDebug::LogError)
      .Static("LogWarning", &UDebug::LogWarning)
      .Static("LogException",
              [](const Value& error) { UDebug::LogException(engine::ScriptError(engine::ToText(error))); })
      .Static("Print", Overload<const Value&>(&UDebug::Print))
      .Static("Print", [](const MaybeText& format, Arguments args) { UDebug::Print(format, Unpacked(args)); })
      .Static("SafeFormat",
              [](const MaybeText& format, Arguments args) {
                // A single nil stands for a list that was not given, and yields empty text without
                // formatting. The test has to come before Unpacked, which would pass the nil on as
                // one ordinary argument. No arguments at all, or a nil among several, still reach
                // SafeFormat.
                const bool listIsMissing = args.size() == 1 && args.front().isNil();
                return listIsMissing ? std::string() : UDebug::SafeFormat(format, Unpacked(args));
              })
      .Static("GetCallStack", &UDebug::GetCallStack, {1})
      .Static("GetCallStackSize", &UDebug::GetCallStackSize)
      .Static("ShowCallStack", &UDebug::ShowCallStack)
      .Static("Assert", &UDebug::Assert, {nullptr})
      .Static("BreakPoint", &UDebug::BreakPoint)
      .Static("MessageBox", &UDebug::MessageBox)
      .Static("LogEx", &UDebug::LogEx)
      .Static("LogErrorEx", &UDebug::LogErrorEx)
      .Static("LogWarningEx", &UDebug::LogWarningEx);

  types.Statics("LogControl")
      .Static("Init", &LogControl::Init)
      .Static("InitLog", &LogControl::InitLog)
      .Static("OpenLog", &LogControl::OpenLog)
      .Static("OpenRecordLog", &LogControl::OpenRecordLog)
      .Static("SetRecordLvl", &LogControl::SetRecordLvl);
  // RecordLog stays undescribed: a second one would start the file afresh and write every entry twice, so only
  // LogControl adds it.
}

void RegisterSettings(Types& types) {
  // No constructor is described for this class, so Instance is the described way to get hold of an
  // object; the other properties are then read from it. LanguageManager follows the same pattern.
  types.Class<Global>("Global")
      .StaticProperty("Instance", &Global::Instance)
      .Property("APP_ID", &Global::APP_ID)
      .Property("Secret", &Global::Secret)
      .Property("ScreenHeight", &Global::ScreenHeight)
      .Property("ScreenWidth", &Global::ScreenWidth)
      .Property("curServerTime", &Global::curServerTime)
      .Property("isFocus", &Global::isFocus)
      .Property("isReturnFromBackground", &Global::isReturnFromBackground)
      .Property("isAssetBundleResMode", &Global::isAssetBundleResMode);

  namespace CookieUtil = GameBase::CookieExt::CookieUtil;
  // Text, integer and float each have a setter and a getter of their own name, so the caller picks
  // the type by name and no overload has to be resolved.
  types.Statics("GameBase.CookieExt.CookieUtil")
      .Static("SetStringCookie", &CookieUtil::SetStringCookie)
      .Static("SetIntCookie", &CookieUtil::SetIntCookie)
      .Static("SetFloatCookie", &CookieUtil::SetFloatCookie)
      .Static("GetStringCookie", &CookieUtil::GetStringCookie)
      .Static("GetIntCookie", &CookieUtil::GetIntCookie)
      .Static("GetFloatCookie", &CookieUtil::GetFloatCookie)
      .Static("HasCookie", &CookieUtil::HasCookie)
      .Static("DelCookie", &CookieUtil::DelCookie);
}

void RegisterTexts(Types& types) {
  types.Class<LanguageManager>("LanguageManager")
      .StaticProperty("Instance", &LanguageManager::Instance)
      .Method("GetLanguage", &LanguageManager::GetLanguage)
      .Method("GetNameLengthLmt", &LanguageManager::GetNameLengthLmt)
      .Method("GetStrLengthLmt", &LanguageManager::GetStrLengthLmt);

  using GameBase::ColorExt::ColorUtils;
  // Unlike the two singletons above, this class also gets a constructor, so a separate object can
  // be made beside Instance.
  types.Class<ColorUtils>("GameBase.ColorExt.ColorUtils")
      .Constructor<>()
      .StaticProperty("Instance", &ColorUtils::Instance)
      .Static("GetInstance", &ColorUtils::GetInstance)
      .Static("ColorToString", &ColorUtils::ColorToString)
      .Method("GetQualityColor", [](ColorUtils& self, int quality) { return self.GetQualityColor(quality); })
      .Method("GetColorString",
              [](ColorUtils& self, const MaybeText& text) { return self.GetColorString(text.value_or("")); })
      .Method("GetStringWithColor", [](ColorUtils& self, const MaybeText& text, const MaybeText& color) {
        // Absent text or colour becomes an empty string before the call, so the C++ method gets a
        // real string either way.
        return self.GetStringWithColor(text.value_or(""), color.value_or(""));
      });
}

void RegisterTime(Types& types) {
  // The quoted names are plain text that the compiler does not compare with the functions, so
  // renaming a function leaves the registered name as it was. Case is kept as well:
  // timeStampToDate starts with a small letter.
  types.Statics("TimeUtil")
      .Static("ConvertIntDateTime", &TimeUtil::ConvertIntDateTime)
      .Static("ConvertDateTimeInt", &TimeUtil::ConvertDateTimeInt)
      .Static("GetNowTime", &TimeUtil::GetNowTime)
      .Static("GetTimeStamp", &TimeUtil::GetTimeStamp)
      .Static("IsSameDay", &TimeUtil::IsSameDay)
      .Static("GetDayOfWeek", &TimeUtil::GetDayOfWeek)
      .Static("GetTodayTime", &TimeUtil::GetTodayTime)
      .Static("GetWeekTime", &TimeUtil::GetWeekTime)
      .Static("GetMonthTime", &TimeUtil::GetMonthTime)
      .Static("GetYearTime", &TimeUtil::GetYearTime)
      .Static("GetNextDayTime", &TimeUtil::GetNextDayTime)
      .Static("GetNextWeekdayTime", &TimeUtil::GetNextWeekdayTime)
      .Static("GetNextMonthdayTime", &TimeUtil::GetNextMonthdayTime)
      .Static("GetNextYearTime", &TimeUtil::GetNextYearTime)
      .Static("GetFormatTimeStr", &TimeUtil::GetFormatTimeStr)
      .Static("GetFormatWechatDateTimeStr", &TimeUtil::GetFormatWechatDateTimeStr)
      .Static("timeStampToDate", &TimeUtil::timeStampToDate);
}

void RegisterComponents(Types& types) {
  // Only the component itself is made known by name; none of its members are described.
  types.Component<GameBase::FPSExt::FPSCounter>("GameBase.FPSExt.FPSCounter");

  using GameBase::EngineExt::ScriptPropsProxy;
  // Prop is nested in ScriptPropsProxy in C++, but its registered name leaves the proxy out.
  types.Record<ScriptPropsProxy::Prop>("GameBase.EngineExt.Prop")
      .Field("object", &ScriptPropsProxy::Prop::object)
      .Field("asset", &ScriptPropsProxy::Prop::asset);
  types.Component<ScriptPropsProxy>("GameBase.EngineExt.ScriptPropsProxy")
      .Field("propsCount", &ScriptPropsProxy::propsCount)
      .Field("propNames", &ScriptPropsProxy::propNames)
      .Field("propValues", &ScriptPropsProxy::propValues);
}

}  // namespace

// The first five helpers are local to this file, so a new one takes effect only once it is called
// from here. Nothing is caught on the way: an exception from one registrar leaves the later ones
// unrun.
void RegisterFoundationTypes(Types& types) {
  RegisterLogging(types);
  RegisterSettings(types);
  RegisterTexts(types);
  RegisterTime(types);
  RegisterComponents(types);
  RegisterFileTypes(types);
  RegisterUtilityTypes(types);
}

}  // namespace foundation
