#pragma once

#include <memory>
#include <vector>

namespace engine {

/// Holds all state that would otherwise be static, the engine's and the services' alike, so that a fresh context is
/// a fresh run. There is one at a time; the World is it. Main thread only.
class Context {
 public:
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  static bool Exists() { return current_ != nullptr; }
  static Context& Current() {
    if (!current_) ThrowNoContext();
    return *current_;
  }

  template <class T>
  T& Get() {
    if (T* state = Find<T>()) return *state;
    return *static_cast<T*>(Add(Slot<T>(), {new T(), [](void* state) { delete static_cast<T*>(state); }}));
  }

  /// The `T`, when something has asked for it before.
  template <class T>
  T* Find() const {
    const std::size_t slot = Slot<T>();
    return slot < slots_.size() ? static_cast<T*>(slots_[slot]) : nullptr;
  }

 protected:
  Context();
  ~Context();

  /// Destroys every state, the youngest first.
  void ClearStates();

 private:
  using Owner = std::unique_ptr<void, void (*)(void*)>;
  struct Entry {
    std::size_t slot;
    Owner state;
  };

  template <class T>
  static std::size_t Slot() {
    static const std::size_t slot = NextSlot();
    return slot;
  }
  static std::size_t NextSlot();
  [[noreturn]] static void ThrowNoContext();
  void* Add(std::size_t slot, Owner state);

  static inline Context* current_ = nullptr;
  std::vector<void*> slots_;
  std::vector<Entry> entries_;
};

/// This run's one `T`, default-constructed on first use. Write `State<Foo>().bar` in place of a static `bar`.
template <class T>
T& State() {
  return Context::Current().Get<T>();
}

/// This run's `T` if it exists. For destructors, which may run after it is gone.
template <class T>
T* FindState() {
  return Context::Exists() ? Context::Current().Find<T>() : nullptr;
}

}  // namespace engine
