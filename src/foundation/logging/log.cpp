/*
 * Compares each message's level with two thresholds, one for printing and one for keeping. Kept
 * texts and the open channel share one LogState. With the present thresholds every level prints,
 * and RECORD, EXCEPTION and ERROR are also kept. LogOnce goes round the levels: it compares
 * channels and prints directly, with no date and no record.
 */
#include "foundation/logging/log.h"

#include <algorithm>

#include "engine/core/context.h"
#include "engine/core/date_time.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/device/preferences.h"
#include "foundation/text/color_utils.h"

namespace GameBase::LogExt::Log {
namespace {

using ColorExt::ColorUtils;
using engine::LogKind;
using engine::State;

constexpr char kChannelKey[] = "openChannel";

struct LogState {
  std::deque<std::string> records;
  int openChannel = -1;  ///< Negative until it has been read.
};

// At 256 records the oldest leaves before the new one enters, so the count stays at 256. There is
// no lock, so the levels that get here must not be used from several threads at once.
void Keep(std::string text) {
  std::deque<std::string>& records = Records();
  if (records.size() >= kMaxRecords) records.pop_front();
  records.push_back(std::move(text));
}

void Write(int level, LogKind kind, const engine::Value& message) {
  std::string text = engine::ToText(message);
  // Must come before Keep, which moves the text away. The date goes to the printed line alone; the
  // record holds the bare text.
  if (level >= LogLevel) engine::WriteLog(kind, engine::DateTime::Now().ToText() + "\t\t\t\t#" + text);
  if (level >= RecordLevel) Keep(std::move(text));
}

}  // namespace

void Trace(const engine::Value& message) { Write(TRACE, LogKind::Info, message); }
void Debug(const engine::Value& message) { Write(DEBUG, LogKind::Info, message); }
void InfoVO(const engine::Value& message) { Write(INFO, LogKind::Info, message); }
void Warn(const engine::Value& message) { Write(WARN, LogKind::Warning, message); }
void Record(const engine::Value& message) { Write(RECORD, LogKind::Info, message); }
void Error(const engine::Value& message) { Write(ERROR, LogKind::Error, message); }

// The record gets the stack captured at this call, not the error's message.
void Exception(const std::exception& error) {
  if (EXCEPTION >= LogLevel) engine::LogException(error);
  if (EXCEPTION >= RecordLevel) Keep(State<engine::Logger>().captureStack());
}

std::deque<std::string>& Records() { return State<LogState>().records; }

std::string StringDebugColor(std::string_view msg, std::string_view strColor) {
  return ColorUtils::GetStringWithColor(msg, strColor);
}

std::string StringDebugColor(std::string_view msg, engine::Color color) {
  return StringDebugColor(msg, ColorUtils::ColorToString(color));
}

void LogWithColor(std::string_view msg, std::string_view) { engine::LogInfo(msg); }
void LogWithColor(std::string_view msg, engine::Color) { engine::LogInfo(msg); }

int openChannel() {
  int& channel = State<LogState>().openChannel;
  // A negative number means "not read yet", so a stored one is raised to 0; otherwise the
  // preferences would be read at every call. After SetOpenChannel(-3) this gives 0.
  if (channel < 0) channel = std::max(State<engine::Preferences>().GetInt(kChannelKey), 0);
  return channel;
}

void SetOpenChannel(int channel) {
  State<engine::Preferences>().SetInt(kChannelKey, channel);
  State<LogState>().openChannel = channel;
}

void LogOnce(std::string_view msg, int channel, int iColor) {
  if (channel != openChannel()) return;
  // Clamps to three bits and tests one for each part: 5 is 4 + 1, so red and blue are 1 and green
  // is 0, and 9 is taken as 7, which is white.
  const auto bit = [bits = std::clamp(iColor, 0, 7)](int mask) { return bits & mask ? 1.f : 0.f; };
  LogWithColor(msg, engine::Color{bit(4), bit(2), bit(1), 1});
}

}  // namespace GameBase::LogExt::Log
