#pragma once

#include <algorithm>
#include <memory>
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
/// several looks through the whole list. Copies share their list until one of them changes, so that a copy costs a
/// constant too.
template <class... Args>
class Delegate {
 public:
  using Function = Callback<void(Args...)>;

  Delegate() = default;
  Delegate(std::nullptr_t) {}
  Delegate(Function function) { Append(function); }

  std::vector<Function> calls() const { return calls_ ? calls_->items() : std::vector<Function>(); }
  std::size_t size() const { return calls_ ? calls_->size() : 0; }
  bool empty() const { return size() == 0; }
  explicit operator bool() const { return !empty(); }

  /// After the callbacks there are.
  void Append(const Function& function) {
    if (function) Own().Add(function.identity(), function);
  }
  /// Before the callbacks there are.
  void Prepend(const Function& function) {
    if (function) Own().AddFirst(function.identity(), function);
  }
  /// Takes away the last entry equal to `function`.
  void RemoveLast(const Function& function) {
    if (size() > 0 && calls_->Contains(function.identity())) Own().RemoveLast(function.identity());
  }

  Delegate& operator+=(const Delegate& more) {
    if (empty()) return *this = more;
    for (const Function& call : more.calls()) Own().Add(call.identity(), call);
    return *this;
  }
  friend Delegate operator+(Delegate a, const Delegate& b) { return a += b; }
  /// Puts `more` before the callbacks there are, as `more + *this` would.
  Delegate& Prepend(const Delegate& more) {
    if (empty()) return *this = more;
    std::vector<Function> calls = more.calls();
    for (auto call = calls.rbegin(); call != calls.rend(); ++call) Own().AddFirst(call->identity(), *call);
    return *this;
  }

  Delegate& operator-=(const Delegate& part) {
    if (part.size() == 1) {
      RemoveLast(part.calls_->front());
      return *this;
    }
    if (part.empty() || part.size() > size()) return *this;
    std::vector<Function> calls = calls_->items();
    const std::vector<Function> taken = part.calls();
    const auto last = std::find_end(calls.begin(), calls.end(), taken.begin(), taken.end());
    if (last == calls.end()) return *this;
    calls.erase(last, last + static_cast<std::ptrdiff_t>(taken.size()));
    auto kept = std::make_shared<ListenerList<Function>>();
    for (const Function& call : calls) kept->Add(call.identity(), call);
    calls_ = std::move(kept);
    return *this;
  }

  void operator()(Args... args) const {
    // The list's firing holds what it walks, so the call goes on when a listener changes or destroys this delegate.
    if (calls_) calls_->Fire([&](const Function& call) { call(args...); });
  }

  friend bool operator==(const Delegate& a, const Delegate& b) {
    return a.size() == b.size() && (a.calls_ == b.calls_ || a.calls() == b.calls());
  }

 private:
  /// The list, no longer shared with any copy.
  ListenerList<Function>& Own() {
    if (!calls_) {
      calls_ = std::make_shared<ListenerList<Function>>();
    } else if (calls_.use_count() > 1) {
      calls_ = std::make_shared<ListenerList<Function>>(*calls_);
    }
    return *calls_;
  }

  /// Null while no callback was ever added.
  std::shared_ptr<ListenerList<Function>> calls_;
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
