/*
 * Writes messages to the engine's log if their named channel is enabled, and drops them otherwise.
 * The public log calls only pack their arguments into a Line; Write then checks the channel, adds
 * the header, wraps the colour and fills in the format, in that order. The enabled names sit in a
 * set of the shared instance, so a channel must be switched on before its messages show.
 */
#include "foundation/logging/game_log_manager.h"

#include "engine/core/context.h"
#include "engine/core/date_time.h"
#include "engine/core/format.h"
#include "foundation/logging/log.h"
#include "foundation/logging/udebug.h"

using engine::Arguments;
using engine::Color;
using engine::LogKind;

// Name and text are views, so a Line must not outlive the call that built it.
struct GameLogManager::Line {
  LogKind kind;
  Name name;
  Text text;
  std::optional<Arguments> args;  ///< When given, `text` is their format.
  std::optional<Color> color;
};

GameLogManager& GameLogManager::Instance() { return engine::State<GameLogManager>(); }

void GameLogManager::SetLogEnabled(Name name, bool enabled) {
  if (enabled) {
    m_DictEnabledLog.emplace(name);
  } else {
    // The set can look up a view directly, but erasing by key takes a std::string before C++23,
    // hence the copy.
    m_DictEnabledLog.erase(std::string(name));
  }
}

std::string GameLogManager::MsgWithHeadInfo(Text tag, Name name, Text msg) {
  return engine::Format("[{0}][{1}][{2}]：{3}", engine::DateTime::Now().ToText(), tag, name, msg);
}

std::string GameLogManager::MsgWithColor(Color color, Text msg) {
  return GameBase::LogExt::Log::StringDebugColor(msg, color);
}

void GameLogManager::Log(Name name, Text message) const { Write({LogKind::Info, name, message}); }
void GameLogManager::Log(Name name, Text message, Color color) const {
  // The empty braces leave `args` unset, so braces in the message are printed as they stand.
  Write({LogKind::Info, name, message, {}, color});
}
void GameLogManager::LogError(Name name, Text message) const { Write({LogKind::Error, name, message}); }
void GameLogManager::LogWarning(Name name, Text message) const { Write({LogKind::Warning, name, message}); }

void GameLogManager::LogFormat(Name name, Text format, Arguments args) const {
  Write({LogKind::Info, name, format, args});
}

void GameLogManager::LogFormat(Name name, Color color, Text format, Arguments args) const {
  Write({LogKind::Info, name, format, args, color});
}

void GameLogManager::LogErrorFormat(Name name, Text format, Arguments args) const {
  Write({LogKind::Error, name, format, args});
}

void GameLogManager::LogWarningFormat(Name name, Text format, Arguments args) const {
  Write({LogKind::Warning, name, format, args});
}

void GameLogManager::DebugBreak() const { GameBase::DebugExt::UDebug::BreakPoint(); }

void GameLogManager::Write(const Line& line) const {
  // Comes first, so a silent channel costs no formatting.
  if (!IsLogEnabled(line.name)) return;
  const Text tag = line.kind == LogKind::Error ? "LogError" : line.kind == LogKind::Warning ? "LogWarning" : "Log";
  std::string text = MsgWithHeadInfo(tag, line.name, line.text);
  if (line.color) text = MsgWithColor(*line.color, text);
  // Formatting comes last because the placeholders of `text` pass through the header and the
  // colour tag unchanged: "hp {0}" becomes "[time][Log][TQ]：hp {0}" and is filled in here. An
  // empty argument list still counts as given, so LogFormat without arguments reads its text as a
  // format too.
  engine::WriteLog(line.kind, line.args ? engine::FormatList(text, *line.args) : text);
}
