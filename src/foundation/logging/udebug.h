#pragma once

#include <exception>
#include <string>

#include "engine/core/text.h"
#include "engine/core/value.h"

/// The scripts' debug output, which one switch silences.
namespace GameBase::DebugExt::UDebug {

/// `State<UDebug::Switches>()`.
struct Switches {
  /// What `enabled` reads. Writing it directly silences nothing; `SetEnabled` does.
  bool _enabled = true;
  /// For the scripts' own use.
  bool showCallStackEnabled = true;
  /// Whether the four log calls reach the engine's log.
  bool connected = true;
};

bool enabled();
/// Does nothing when `enabled` already reads that way.
void SetEnabled(bool value);

void Log(const engine::Value& message);
void LogError(const engine::Value& message);
void LogWarning(const engine::Value& message);
void LogException(const std::exception& error);

// These two print whatever the switch says.
void Print(const engine::Value& message);
void Print(const engine::MaybeText& format, engine::Arguments args);
/// Composite formatting that gives empty text in place of any error.
std::string SafeFormat(const engine::MaybeText& format, engine::Arguments args);

/// The scripts' call stack, a line a frame, without the first `skipFrame` frames; the first is this call's own.
std::string GetCallStack(int skipFrame = 1);
/// The number of frames from the caller's outward.
int GetCallStackSize();
/// Logs the call stack from the caller's caller outward.
void ShowCallStack();

/// Prints where the caller is when `condition` is false.
void Assert(bool condition, const engine::MaybeText& assertString = {});
/// Stops in the native debugger, when one is attached.
void BreakPoint();

// These are for development builds, and do nothing in the player.
inline void MessageBox(const engine::MaybeText&) {}
inline void LogEx(engine::Arguments) {}
inline void LogErrorEx(engine::Arguments) {}
inline void LogWarningEx(engine::Arguments) {}

}  // namespace GameBase::DebugExt::UDebug
