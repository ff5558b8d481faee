#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/convert.h"
#include "engine/core/listener_list.h"

namespace engine {

/// An ordered list of callbacks that is called as one, the way a field that scripts read and write holds listeners.
/// Adding lists joins them; taking a list away removes its last run of equal entries, so that the same listener added
/// twice must be taken away twice. A call walks the list that was there when it began.
///
/// Adding a callback at either end and taking one away cost a constant, whatever the count; taking away a run of
/// several looks through the whole list.
template <class... Args>
class Delegate {
 public:
  using Function = Callback<void(Args...)>;

  Delegate() = default;
  Delegate(std::nullptr_t) {}
  Delegate(Function function) {
    if (function) calls_.Add(function.identity(), function);
  }

  std::vector<Function> calls() const { return calls_.items(); }
  std::size_t size() const { return calls_.size(); }
  bool empty() const { return calls_.empty(); }
  explicit operator bool() const { return !calls_.empty(); }

  Delegate& operator+=(const Delegate& more) {
    for (const Function& call : more.calls()) calls_.Add(call.identity(), call);
    return *this;
  }
  friend Delegate operator+(Delegate a, const Delegate& b) { return a += b; }
  /// Puts `more` before the callbacks there are, as `more + *this` would.
  Delegate& Prepend(const Delegate& more) {
    std::vector<Function> calls = more.calls();
    for (auto call = calls.rbegin(); call != calls.rend(); ++call) calls_.AddFirst(call->identity(), *call);
    return *this;
  }

  Delegate& operator-=(const Delegate& part) {
    if (part.size() == 1) {
      calls_.RemoveLast(part.calls().front().identity());
      return *this;
    }
    if (part.empty() || part.size() > size()) return *this;
    std::vector<Function> calls = calls_.items();
    const std::vector<Function> taken = part.calls();
    const auto last = std::find_end(calls.begin(), calls.end(), taken.begin(), taken.end());
    if (last == calls.end()) return *this;
    calls.erase(last, last + static_cast<std::ptrdiff_t>(taken.size()));
    ListenerList<Function> kept;
    for (const Function& call : calls) kept.Add(call.identity(), call);
    calls_ = std::move(kept);
    return *this;
  }

  void operator()(Args... args) const {
    calls_.Fire([&](const Function& call) { call(args...); });
  }

  friend bool operator==(const Delegate& a, const Delegate& b) {
    return a.size() == b.size() && a.calls() == b.calls();
  }

 private:
  ListenerList<Function> calls_;
};

/// A script hands in a function, or nil for none. A delegate of one script function gives that function back.
template <class... Args>
struct Convert<Delegate<Args...>> {
  using Function = typename Delegate<Args...>::Function;

  static bool Accepts(const Value& value) { return Convert<Function>::Accepts(value); }
  static std::string Name() { return Convert<Function>::Name(); }
  static Delegate<Args...> From(const Value& value) { return Convert<Function>::From(value); }

  static Value To(const Delegate<Args...>& delegate) {
    if (delegate.empty()) return {};
    if (delegate.size() == 1) return Convert<Function>::To(delegate.calls().front());
    return Convert<Function>::To(Function([delegate](Args... args) { delegate(args...); }));
  }
};

}  // namespace engine
