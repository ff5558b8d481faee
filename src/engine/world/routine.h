#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/world/operation.h"

namespace engine {

/// When a suspended routine goes on. Every wait lasts at least until the routines' next turn.
struct Wait {
  enum class Until { NextFrame, EndOfFrame, Time, RealTime };

  Until until = Until::NextFrame;
  float seconds = 0;
};

constexpr Wait NextFrame() { return {}; }
/// After this frame has been laid out and drawn.
constexpr Wait EndOfFrame() { return {Wait::Until::EndOfFrame}; }
constexpr Wait Seconds(float seconds) { return {Wait::Until::Time, seconds}; }
constexpr Wait RealSeconds(float seconds) { return {Wait::Until::RealTime, seconds}; }

class RunningRoutine;

/// A function that spreads over frames:
///
///   Routine Door::Open(float delay) {
///     co_await Seconds(delay);
///     co_await Swing();    // another routine, which runs at once and whose error arrives here
///     co_await request;    // a std::shared_ptr to an Operation
///   }
///
/// It does nothing until a component starts it or another routine awaits it. Take parameters by value, since
/// references dangle after the first wait, and never make a capturing lambda a routine.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    struct Nested : std::suspend_always {
      void await_resume() const;
      Handle inner;
    };
    std::suspend_always await_transform(Wait wait);
    std::suspend_always await_transform(std::shared_ptr<const Operation> operation);
    Nested await_transform(const Routine& inner);

    RunningRoutine* runner = nullptr;
    Handle outer;
    std::exception_ptr error;
  };

 private:
  friend class RunningRoutine;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

/// A routine that has been started. Other routines can wait for it.
class RunningRoutine final : public Operation {
 public:
  explicit RunningRoutine(Routine routine);

  bool isDone() const override { return done_; }
  /// Ends it where it waits; its locals are destroyed. One that stops itself runs on to its next wait.
  void Stop();

 private:
  friend class RoutineRunner;
  friend struct Routine::promise_type;

  bool IsDue(bool endOfFrame) const;
  void Resume();

  Routine routine_;
  Routine::Handle innermost_;
  Wait wait_;
  std::shared_ptr<const Operation> awaited_;
  int waitingSince_ = 0;
  float dueAt_ = 0;
  bool waiting_ = false;
  bool running_ = false;
  bool done_ = false;
};

using RoutineHandle = std::shared_ptr<RunningRoutine>;

}  // namespace engine
