/*
 * Takes log messages from any thread, echoes them to stderr and passes them to the listeners of
 * the Logger. The thread that made the Logger announces at once; messages of other threads wait in
 * a locked queue until Flush announces them.
 */
#include "engine/core/log.h"

#include <fmt/core.h>

#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>

#include "engine/core/context.h"
#include "engine/core/scope_exit.h"

namespace engine {
namespace {

/// What other threads touch. It belongs to the process, because they cannot reach the context.
struct Channel {
  std::atomic<bool> enabled = true;
  std::atomic<bool> echo = true;
  std::atomic<std::thread::id> mainThread;
  std::mutex mutex;
  std::vector<LogMessage> fromOtherThreads;
};

Channel channel;

void Echo(LogKind kind, std::string_view text) {
  constexpr const char* kLabels[] = {"info", "warning", "error", "exception", "assertion"};
  // The whole line is made first and written in one call, so that lines from several threads do
  // not mix. The labels must follow the order of LogKind.
  const std::string line = fmt::format("[{}] {}\n", kLabels[static_cast<int>(kind)], text);
  std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

void WriteLog(LogKind kind, std::string_view text) {
  if (!channel.enabled) return;
  if (channel.echo) Echo(kind, text);

  LogMessage message{kind, std::string(text), {}};
  if (std::this_thread::get_id() != channel.mainThread) {
    const std::lock_guard lock(channel.mutex);
    channel.fromOtherThreads.push_back(std::move(message));
  } else if (Logger* logger = FindState<Logger>()) {
    if (kind >= LogKind::Error) message.stackTrace = logger->captureStack();
    logger->Announce(std::move(message));
  }
}

// Messages queued before this Logger existed are dropped.
Logger::Logger() {
  channel.mainThread = std::this_thread::get_id();
  const std::lock_guard lock(channel.mutex);
  channel.fromOtherThreads.clear();
}

// The switches belong to the process and would otherwise carry over to the next Logger.
Logger::~Logger() {
  channel.enabled = true;
  channel.echo = true;
}

bool Logger::enabled() const { return channel.enabled; }

void Logger::SetEnabled(bool enabled) { channel.enabled = enabled; }

void Logger::SetEcho(bool echo) { channel.echo = echo; }

void Logger::Flush() {
  std::vector<LogMessage> messages;
  {
    // The lock covers only the swap, so other threads can go on logging while the listeners run.
    const std::lock_guard lock(channel.mutex);
    messages.swap(channel.fromOtherThreads);
  }
  for (LogMessage& message : messages) Announce(std::move(message));
}

void Logger::Announce(LogMessage message) {
  // What a listener logs is not announced, or the two would feed each other for ever.
  if (std::exchange(announcing_, true)) return;
  const ScopeExit done([this] { announcing_ = false; });
  Guarded([&] { onMessage(message); });
}

}  // namespace engine
