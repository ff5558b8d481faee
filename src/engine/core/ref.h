#pragma once

#include <concepts>
#include <cstddef>

#include "engine/core/errors.h"
#include "engine/core/object.h"

namespace engine {

/// A weak handle to an Object, or to an interface that one implements. It tests false, and equals an empty handle,
/// once the object is destroyed; using it then throws a NullReferenceError.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
  requires std::convertible_to<U*, T*> && std::derived_from<U, Object> Ref(U& object)
      : pointer_(&object), lifetime_(object.lifetime()) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* object)
      : pointer_(object), lifetime_(object ? object->lifetime() : Lifetime()) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(const std::shared_ptr<U>& object) : Ref(object.get()) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : pointer_(other.get()), lifetime_(other.lifetime()) {}

  /// A handle to a part of an object, such as an interface.
  Ref(T* part, Lifetime lifetime) : pointer_(part), lifetime_(part ? std::move(lifetime) : Lifetime()) {}

  /// A handle that keeps only the identity of an object that has been destroyed, whose memory may be gone.
  static Ref Destroyed(const Lifetime& lifetime) {
    Ref ref;
    if (!lifetime.alive()) ref.lifetime_ = lifetime;
    return ref;
  }

  explicit operator bool() const { return lifetime_.alive(); }
  T* get() const { return lifetime_.alive() ? pointer_ : nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!lifetime_.alive()) ThrowNullReference();
    return *pointer_;
  }

  /// The same object as a `U`; empty when it is none.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(get()), lifetime_);
  }

  const Lifetime& lifetime() const { return lifetime_; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return get() == other.get();
  }

 private:
  T* pointer_ = nullptr;
  Lifetime lifetime_;
};

template <class T>
Ref(T&) -> Ref<T>;
template <class T>
Ref(T*) -> Ref<T>;
template <class T>
Ref(Ref<T>&) -> Ref<T>;

/// Hash and equality for maps keyed by `Ref`: by identity, so that a key stays put when its object dies.
struct ByIdentity {
  template <class T>
  std::size_t operator()(const Ref<T>& ref) const {
    return reinterpret_cast<std::uintptr_t>(ref.lifetime().key()) >> 4;
  }
  template <class T>
  bool operator()(const Ref<T>& a, const Ref<T>& b) const {
    return a.lifetime().key() == b.lifetime().key();
  }
};

/// Whether a shared object is there and has not been destroyed, as a resource is when its bundle closes.
template <class T>
bool IsAlive(const std::shared_ptr<T>& object) {
  return object && object->alive();
}

}  // namespace engine
