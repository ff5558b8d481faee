#pragma once

#include <deque>
#include <exception>
#include <string>
#include <string_view>

#include "engine/core/value.h"
#include "engine/math/color.h"

/// The host's levelled logger. Each line starts with the local date and time. The levels below `RecordLevel` only
/// print, and may be used from any thread.
namespace GameBase::LogExt::Log {

inline constexpr int TRACE = 5, DEBUG = 6, INFO = 7, WARN = 8, RECORD = 9, EXCEPTION = 10, ERROR = 11;
/// The lowest level that prints.
inline constexpr int LogLevel = TRACE;
/// The lowest level that is also kept in `Records`.
inline constexpr int RecordLevel = RECORD;

void Trace(const engine::Value& message);
void Debug(const engine::Value& message);
void InfoVO(const engine::Value& message);
void Warn(const engine::Value& message);
void Record(const engine::Value& message);
void Error(const engine::Value& message);
/// Prints the error itself, and records the call stack.
void Exception(const std::exception& error);

inline constexpr std::size_t kMaxRecords = 256;
/// The latest recorded texts, oldest first.
std::deque<std::string>& Records();

/// `msg` inside a colour tag.
std::string StringDebugColor(std::string_view msg, std::string_view strColor = "#ADFF2F");
std::string StringDebugColor(std::string_view msg, engine::Color color);

// Only an editor's console shows colours, so the player prints the bare message.
void LogWithColor(std::string_view msg, std::string_view strColor = "#ADFF2F");
void LogWithColor(std::string_view msg, engine::Color color);

/// The developer's channel, kept in the preferences.
int openChannel();
void SetOpenChannel(int channel);
/// Prints, each time, when `channel` is the open one. `iColor` has a bit each for red (4), green (2) and blue (1).
void LogOnce(std::string_view msg, int channel, int iColor = 5);

}  // namespace GameBase::LogExt::Log
