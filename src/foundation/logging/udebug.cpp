/*
 * Gives scripts their debug output, call stacks, an assertion and a breakpoint. The four log calls
 * pass through Write, which obeys the `connected` switch, while Print and Assert go straight to
 * the engine's log. The stack functions share FramesAfter and count from the innermost frame,
 * which is that of the call itself.
 */
#include "foundation/logging/udebug.h"

#include <fmt/core.h>

#include <algorithm>
#include <csignal>

#include "engine/core/call_stack.h"
#include "engine/core/context.h"
#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/core/log.h"

namespace GameBase::DebugExt::UDebug {
namespace {

using engine::LogKind;
using engine::State;

void Write(LogKind kind, const engine::Value& message) {
  if (State<Switches>().connected) engine::WriteLog(kind, engine::ToText(message));
}

std::vector<engine::StackFrame> FramesAfter(int skipped) {
  std::vector<engine::StackFrame> frames = State<engine::CallStack>().frames();
  // The clamp keeps the range inside the vector: skipping 5 of 3 frames leaves none, and a
  // negative number skips none.
  frames.erase(frames.begin(), frames.begin() + std::clamp(skipped, 0, static_cast<int>(frames.size())));
  return frames;
}

// Linux lists the tracing process in this field, and 0 when there is none. A process number never
// begins with 0, so its first digit is enough. A missing field counts as no debugger.
bool IsDebuggerAttached() {
  constexpr std::string_view kField = "TracerPid:\t";
  const std::string status = engine::ReadFile("/proc/self/status");
  const std::size_t field = status.find(kField);
  return field != std::string::npos && status[field + kField.size()] != '0';
}

}  // namespace

bool enabled() { return State<Switches>()._enabled; }

void SetEnabled(bool value) {
  Switches& switches = State<Switches>();
  // Both flags move together, and only on a change. If `_enabled` was written as false directly,
  // SetEnabled(false) finds nothing to do and `connected` stays true.
  if (switches._enabled != value) switches._enabled = switches.connected = value;
}

void Log(const engine::Value& message) { Write(LogKind::Info, message); }
void LogError(const engine::Value& message) { Write(LogKind::Error, message); }
void LogWarning(const engine::Value& message) { Write(LogKind::Warning, message); }
void LogException(const std::exception& error) { Write(LogKind::Exception, error.what()); }

void Print(const engine::Value& message) { engine::LogInfo(engine::ToText(message)); }
void Print(const engine::MaybeText& format, engine::Arguments args) { engine::LogInfo(SafeFormat(format, args)); }

std::string SafeFormat(const engine::MaybeText& format, engine::Arguments args) {
  try {
    return engine::FormatList(format.value_or(""), args);
  } catch (const engine::Error&) {
    return {};
  }
}

std::string GetCallStack(int skipFrame) {
  std::string text;
  text.reserve(200);
  for (const auto& [function, file, line] : FramesAfter(skipFrame)) {
    text += fmt::format("{}(at {}: {})\n", function, file, line);
  }
  return text;
}

int GetCallStackSize() { return static_cast<int>(FramesAfter(1).size()); }

// Frame 0 is this call's own and frame 1 its caller's, so skipping 2 starts at the caller's
// caller.
void ShowCallStack() { Log(GetCallStack(2)); }

// The second argument is not printed. The output ignores the switch, and with an empty stack it
// still appears, with the fields of a default frame.
void Assert(bool condition, const engine::MaybeText&) {
  if (condition) return;
  const std::vector<engine::StackFrame> frames = FramesAfter(1);
  const engine::StackFrame caller = frames.empty() ? engine::StackFrame() : frames.front();
  engine::LogInfo(fmt::format("Filename: {}\nMethod: {}\nLine: {}", caller.file, caller.function, caller.line));
}

void BreakPoint() {
  // A debugger stops at any signal; this one, unlike SIGTRAP, is harmless under a tracer that is no debugger.
  if (IsDebuggerAttached()) std::raise(SIGCONT);
}

}  // namespace GameBase::DebugExt::UDebug
