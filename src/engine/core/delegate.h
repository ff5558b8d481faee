#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/convert.h"

namespace engine {

/// An ordered list of callbacks that is called as one, the way a field that scripts read and write holds listeners.
/// Adding lists joins them; taking a list away removes its last run of equal entries, so that the same listener added
/// twice must be taken away twice. A call walks the list that was there when it began.
template <class... Args>
class Delegate {
 public:
  using Function = Callback<void(Args...)>;

  Delegate() = default;
  Delegate(std::nullptr_t) {}
  Delegate(Function function) {
    if (function) calls_.push_back(std::move(function));
  }

  const std::vector<Function>& calls() const { return calls_; }
  bool empty() const { return calls_.empty(); }
  explicit operator bool() const { return !calls_.empty(); }

  Delegate& operator+=(const Delegate& more) {
    calls_.insert(calls_.end(), more.calls_.begin(), more.calls_.end());
    return *this;
  }
  friend Delegate operator+(Delegate a, const Delegate& b) { return a += b; }

  Delegate& operator-=(const Delegate& part) {
    if (part.empty() || part.calls_.size() > calls_.size()) return *this;
    const auto last = std::find_end(calls_.begin(), calls_.end(), part.calls_.begin(), part.calls_.end());
    if (last != calls_.end()) calls_.erase(last, last + static_cast<std::ptrdiff_t>(part.calls_.size()));
    return *this;
  }

  void operator()(Args... args) const {
    const std::vector<Function> calling = calls_;
    for (const Function& call : calling) call(args...);
  }

  friend bool operator==(const Delegate&, const Delegate&) = default;

 private:
  std::vector<Function> calls_;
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
    if (delegate.calls().size() == 1) return Convert<Function>::To(delegate.calls().front());
    return Convert<Function>::To(Function([delegate](Args... args) { delegate(args...); }));
  }
};

}  // namespace engine
