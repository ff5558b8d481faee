#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "engine/core/context.h"
#include "engine/core/type_info.h"

namespace foundation::detail {

/// A `T` that is made on first use and ends with the run. The pointer to it is kept outside the Context, which
/// belongs to the main thread, so that any thread can find it.
template <class T>
class Lazy {
 public:
  static T* Find() { return instance_.load(std::memory_order_acquire); }

  /// Threads that arrive together get the same one. When the constructor throws, nothing is kept.
  static T& FindOrCreateLocked() {
    const std::lock_guard lock(mutex_);
    if (!Find()) {
      auto made = std::make_unique<T>();
      instance_.store((engine::State<Owner>().instance = std::move(made)).get(), std::memory_order_release);
    }
    return *Find();
  }

 private:
  struct Owner {
    ~Owner() { instance_ = nullptr; }
    std::unique_ptr<T> instance;
  };

  static inline std::atomic<T*> instance_ = nullptr;
  static inline std::mutex mutex_;
};

}  // namespace foundation::detail

namespace Utils::Singleton {

/// The base of a plain object that is made on first use, and that refuses to be constructed again.
template <class T>
class Singleton : public engine::Object {
 public:
  static T& Instance() { return foundation::detail::Lazy<T>::FindOrCreateLocked(); }

 protected:
  Singleton() {
    if (foundation::detail::Lazy<T>::Find()) {
      throw engine::Error(engine::NameOf(engine::kTypeOf<T>, typeid(T)) + " Singleton is not null !");
    }
  }
};

}  // namespace Utils::Singleton

namespace GameBase::SingletonExt {

/// The base of a plain object that is made on first use. Only making it takes a lock.
template <class T>
class Singleton : public engine::Object {
 public:
  static bool Exists() { return foundation::detail::Lazy<T>::Find() != nullptr; }

  static T& Instance() {
    T* instance = foundation::detail::Lazy<T>::Find();
    return instance ? *instance : foundation::detail::Lazy<T>::FindOrCreateLocked();
  }
};

}  // namespace GameBase::SingletonExt
