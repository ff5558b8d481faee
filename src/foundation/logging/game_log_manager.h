#pragma once

#include <array>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace GameLogDefine {

/// The names of the channels.
inline constexpr std::array<std::string_view, 8> CustomLogDefine{
    "Custom_Log_Default", "Custom_Log_Avatar", "TQ",           "SocketBase", "SocketReceive",
    "SocketSend",         "SocketReceiveLua",  "SocketSendLua"};

}  // namespace GameLogDefine

/// A logger with named channels, which all start silent. A line reads "[time][kind][channel]：message".
class GameLogManager {
  using Name = std::string_view;
  using Text = std::string_view;

 public:
  static GameLogManager& Instance();

  void SetLogEnabled(Name name, bool enabled);
  bool IsLogEnabled(Name name) const { return m_DictEnabledLog.contains(name); }

  static std::string MsgWithHeadInfo(Text tag, Name name, Text msg);
  static std::string MsgWithColor(engine::Color color, Text msg);

  void Log(Name name, Text message) const;
  void Log(Name name, Text message, engine::Color color) const;
  void LogError(Name name, Text message) const;
  void LogWarning(Name name, Text message) const;

  // A bad format throws a FormatError, on an enabled channel.
  void LogFormat(Name name, Text format, engine::Arguments args = {}) const;
  void LogFormat(Name name, engine::Color color, Text format, engine::Arguments args = {}) const;
  void LogErrorFormat(Name name, Text format, engine::Arguments args = {}) const;
  void LogWarningFormat(Name name, Text format, engine::Arguments args = {}) const;

  /// Stops in the native debugger, when one is attached.
  void DebugBreak() const;

  // The rest serves development builds and an editor. In the player it records, asserts and draws nothing.
  bool developerConsoleVisible = false;
  bool isDebugBuild() const { return false; }
  bool IsRecordLogs() const { return false; }
  void SetIsRecordLogs(bool) {}
  void RecordLog(Text, engine::Arguments = {}) const {}
  void LogAssertion(Name, Text) const {}
  void LogAssertionFormat(Name, Text, engine::Arguments = {}) const {}
  void Assert(Name, bool, Text) const {}
  void AssertFormat(Name, bool, Text, engine::Arguments = {}) const {}
  void Break() const {}
  void ClearDeveloperConsole() const {}
  void DrawLine(engine::Vector3 /*start*/, engine::Vector3 /*end*/, engine::Color = engine::Color::White(),
                float /*duration*/ = 0, bool /*depthTest*/ = true) const {}
  void DrawRay(engine::Vector3 /*start*/, engine::Vector3 /*dir*/, engine::Color = engine::Color::White(),
               float /*duration*/ = 0, bool /*depthTest*/ = true) const {}

 private:
  struct Line;
  void Write(const Line& line) const;

  std::set<std::string, std::less<>> m_DictEnabledLog;
};
