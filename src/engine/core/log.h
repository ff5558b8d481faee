#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace engine {

enum class LogKind { Info, Warning, Error, Exception, Assertion };

struct LogMessage {
  LogKind kind;
  std::string text;
  std::string stackTrace;  ///< The scripts' call stack, for errors and exceptions logged while a script runs.
};

// Each writes one line to standard error and may be called from any thread.
void WriteLog(LogKind kind, std::string_view text);
inline void LogInfo(std::string_view text) { WriteLog(LogKind::Info, text); }
inline void LogWarning(std::string_view text) { WriteLog(LogKind::Warning, text); }
inline void LogError(std::string_view text) { WriteLog(LogKind::Error, text); }
inline void LogException(const std::exception& error) { WriteLog(LogKind::Exception, error.what()); }

/// Runs a hook or a callback on the engine's behalf: an error is logged and the frame goes on.
template <class F>
void Guarded(F&& function) {
  try {
    function();
  } catch (const std::exception& error) {
    LogException(error);
  }
}

/// The log's switches and its listeners: `State<Logger>()`.
class Logger {
 public:
  Logger();
  ~Logger();

  /// While false, nothing is written and `onMessage` is silent.
  bool enabled() const;
  void SetEnabled(bool enabled);
  /// Whether lines go to standard error as well as to `onMessage`.
  void SetEcho(bool echo);

  /// Fires on the main thread: at once, or at the start of the next frame for what another thread has logged.
  Event<const LogMessage&> onMessage;
  /// Gives the scripts' call stack; set by the Lua state.
  Callback<std::string()> captureStack;

  /// Hands on what other threads have logged.
  void Flush();

 private:
  friend void WriteLog(LogKind kind, std::string_view text);
  void Announce(LogMessage message);

  bool announcing_ = false;
};

}  // namespace engine
