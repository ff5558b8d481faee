#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/core/value.h"

namespace engine {

/// What makes two callbacks the same one.
struct CallbackIdentity {
  const void* target = nullptr;
  std::array<std::uintptr_t, 2> method{};

  bool operator==(const CallbackIdentity&) const = default;
  /// An order, so that callbacks can key a map.
  auto operator<=>(const CallbackIdentity&) const = default;
};

/// For callbacks that key a hash map.
struct CallbackIdentityHash {
  std::size_t operator()(const CallbackIdentity& identity) const {
    std::size_t hash = std::hash<const void*>()(identity.target);
    for (const std::uintptr_t part : identity.method) hash = hash * 31 + std::hash<std::uintptr_t>()(part);
    return hash;
  }
};

template <class Signature = void()>
class Callback;
class AnyCallback;

/// A function value with an identity, so that it can be found and removed again: two callbacks are equal when they
/// are copies, wrap the same script function, or call the same method of the same object.
///
/// It tests false when empty, when its Lua state has closed, or when its target Object has been destroyed. Calling
/// it then does nothing and gives a default result. It is safe to reassign a callback while it runs.
template <class R, class... Args>
class Callback<R(Args...)> {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class F>
  requires(!std::same_as<std::decay_t<F>, Callback>) && std::is_invocable_r_v<R, F&, Args...> Callback(F function)
      : body_(std::make_shared<Body>(Body{.function = std::move(function)})) {
    body_->identity.target = body_.get();
  }

  /// A method of `target`. A target that is no Object must outlive the callback.
  template <class T, class Method>
  requires std::is_member_function_pointer_v<Method> Callback(T* target, Method method)
      : Callback([target, method](Args... args) -> R {
          return static_cast<R>((target->*method)(std::forward<Args>(args)...));
        }) {
    body_->identity.target = target;
    std::memcpy(body_->identity.method.data(), &method, sizeof method);
    if constexpr (std::derived_from<T, Object>) body_->target = target->lifetime();
  }

  /// `function` stands for the script function `source`.
  Callback(std::shared_ptr<ScriptValue> source, std::function<R(Args...)> function)
      : body_(std::make_shared<Body>(
            Body{.identity = {source->identity()}, .script = source, .function = std::move(function)})) {}

  explicit operator bool() const {
    if (!body_) return false;
    if (body_->script) return body_->script->valid();
    return !body_->target.key() || body_->target.alive();
  }

  R operator()(Args... args) const {
    if (!*this) return R();
    const auto running = body_;
    return running->function(std::forward<Args>(args)...);
  }

  CallbackIdentity identity() const { return body_ ? body_->identity : CallbackIdentity(); }
  /// The script function behind this callback, if there is one.
  std::shared_ptr<ScriptValue> script() const { return body_ ? body_->script : nullptr; }

  friend bool operator==(const Callback& a, const Callback& b) { return a.identity() == b.identity(); }

 private:
  friend class AnyCallback;

  /// What a copy, a comparison and the test before a call read comes first, on the line of the count of holders.
  struct Body {
    CallbackIdentity identity;
    std::shared_ptr<ScriptValue> script;
    Lifetime target;
    std::function<R(Args...)> function;
  };

  explicit Callback(std::shared_ptr<Body> body) : body_(std::move(body)) {}

  std::shared_ptr<Body> body_;
};

/// A callback of any signature, as a list that holds callbacks of many keeps them: it gives the callback back only
/// as the signature it was made with. It takes no more room than a callback and a word, and allocates nothing.
class AnyCallback {
 public:
  AnyCallback() = default;
  template <class Signature>
  AnyCallback(const Callback<Signature>& callback) : body_(callback.body_), signature_(&typeid(Signature)) {}

  /// The callback, or an empty one when it was made with another signature.
  template <class Signature>
  Callback<Signature> As() const {
    if (!signature_ || *signature_ != typeid(Signature)) return {};
    return Callback<Signature>(std::static_pointer_cast<typename Callback<Signature>::Body>(body_));
  }

 private:
  std::shared_ptr<void> body_;
  const std::type_info* signature_ = nullptr;
};

}  // namespace engine
