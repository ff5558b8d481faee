/*
 * Runs a coroutine and those it awaits as one chain, of which only the innermost is resumed. A
 * co_await records in the runner what to wait for, IsDue tells whether that has come, and Resume
 * carries the chain on to its next wait or its end.
 */
#include "engine/world/routine.h"

#include "engine/core/log.h"
#include "engine/world/clock.h"

namespace engine {

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
  const Clock& clock = Time();
  runner->wait_ = wait;
  runner->waiting_ = true;
  // Except at the end of a frame, IsDue refuses this same frame number, so even Seconds(0) waits
  // for a later frame.
  runner->waitingSince_ = clock.frameCount();
  runner->dueAt_ = wait.seconds + (wait.until == Wait::Until::RealTime ? clock.realTime() : clock.time());
  return {};
}

std::suspend_always Routine::promise_type::await_transform(std::shared_ptr<const Operation> operation) {
  runner->awaited_ = std::move(operation);
  return await_transform(NextFrame());
}

Routine::promise_type::Nested Routine::promise_type::await_transform(const Routine& inner) {
  inner.handle_.promise().runner = runner;
  // The awaiting routine is kept as the way back. As waiting_ stays false, the loop in Resume runs
  // the inner one at once.
  inner.handle_.promise().outer = std::exchange(runner->innermost_, inner.handle_);
  Nested nested;
  nested.inner = inner.handle_;
  return nested;
}

void Routine::promise_type::Nested::await_resume() const {
  if (inner.promise().error) std::rethrow_exception(inner.promise().error);
}

RunningRoutine::RunningRoutine(Routine routine) : routine_(std::move(routine)), innermost_(routine_.handle_) {
  innermost_.promise().runner = this;
}

void RunningRoutine::Stop() {
  done_ = true;
  // A coroutine cannot be destroyed while it executes; Resume calls Stop again once it has
  // suspended.
  if (running_) return;
  awaited_ = nullptr;
  routine_ = Routine(nullptr);
}

bool RunningRoutine::IsDue(bool endOfFrame) const {
  if (done_ || endOfFrame != (wait_.until == Wait::Until::EndOfFrame)) return false;
  if (endOfFrame) return true;

  const Clock& clock = Time();
  if (clock.frameCount() == waitingSince_) return false;
  if (wait_.until == Wait::Until::Time) return !(clock.time() < dueAt_);
  if (wait_.until == Wait::Until::RealTime) return !(clock.realTime() < dueAt_);
  return !awaited_ || awaited_->isDone();
}

void RunningRoutine::Resume() {
  awaited_ = nullptr;
  waiting_ = false;
  running_ = true;
  // A nested routine that starts or ends hands over through this loop, so nesting never deepens the stack.
  while (!waiting_ && !done_) {
    const Routine::Handle current = innermost_;
    current.resume();
    if (current.done()) innermost_ = current.promise().outer;
    if (!innermost_) done_ = true;
  }
  running_ = false;

  // Only an error that left the outermost routine is found here, and it must be read before Stop
  // destroys the promise.
  if (const std::exception_ptr error = routine_.handle_.promise().error) {
    Guarded([&] { std::rethrow_exception(error); });
  }
  if (done_) Stop();
}

}  // namespace engine
