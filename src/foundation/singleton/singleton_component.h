#pragma once

#include <string>

#include "engine/core/context.h"
#include "engine/core/type_info.h"
#include "engine/world/node.h"

namespace foundation::detail {

/// "Core.Asset.AssetManager".
template <class T>
std::string FullName() {
  return engine::NameOf(engine::kTypeOf<T>, typeid(T));
}

/// A new root node that is named after a class, without its namespaces.
engine::Node& CreateNodeFor(const std::string& fullName);

/// What the two families of singleton components share: at most one `T` is registered at a time.
template <class T>
class Registered : public engine::Component {
 public:
  static bool Exists() { return static_cast<bool>(Find()); }

 protected:
  static engine::Ref<T> Find() {
    const Slot* slot = engine::FindState<Slot>();
    return slot ? slot->instance : nullptr;
  }

  /// False when another component holds the place.
  bool Register() {
    engine::Ref<T>& instance = engine::State<Slot>().instance;
    if (!instance) instance = static_cast<T*>(this);
    return instance.get() == this;
  }

  /// A class that overrides this hook calls the base's too.
  void OnDestroy() override {
    if (Find().get() == this) engine::State<Slot>().instance = nullptr;
  }

 private:
  struct Slot {
    engine::Ref<T> instance;
  };
};

}  // namespace foundation::detail

namespace Utils::Singleton {

namespace SingletonUtils {

/// Adds a `T` to a new node that is named after the class, whether or not there is one already.
template <class T>
T& Init() {
  return foundation::detail::CreateNodeFor(foundation::detail::FullName<T>()).template AddComponent<T>();
}

}  // namespace SingletonUtils

/// The base of a manager that has a node of its own and outlives scenes: `class Foo : public SingletonComponent<Foo>`.
template <class T>
class SingletonComponent : public foundation::detail::Registered<T> {
 public:
  /// Creates the instance unless there is one.
  static void Init() {
    if (!SingletonComponent::Exists()) SingletonUtils::Init<T>();
  }

  /// Throws an InvalidOperationError when there is none.
  static T& Instance() {
    if (T* instance = SingletonComponent::Find().get()) return *instance;
    throw engine::InvalidOperationError(foundation::detail::FullName<T>() + " singleton component does not exist.");
  }

 protected:
  /// A class that overrides this hook calls the base's first, which throws for a second instance. The error reaches
  /// whoever made that instance, which stays unregistered where it is.
  void OnCreate() override {
    if (!this->Register()) {
      throw engine::RefusedError(*this, foundation::detail::FullName<T>() + " singleton component has two instances.");
    }
    this->node().KeepAcrossScenes();
  }
};

}  // namespace Utils::Singleton

namespace GameBase::SingletonExt {

/// The base of a service that its owner adds to a node, and that lives as long as that node.
template <class T>
class SingletonComponent : public foundation::detail::Registered<T> {
 public:
  /// Empty when there is none.
  static engine::Ref<T> Instance() { return SingletonComponent::Find(); }
  static engine::Ref<T> GetInstance() { return Instance(); }

  /// The `S` of this component's node, which is added when it has none.
  template <class S>
  S& AddComponent() {
    return this->node().template GetOrAddComponent<S>();
  }

 protected:
  /// A class that overrides this hook calls the base's first, which throws for a second instance. The error reaches
  /// whoever made that instance, which stays unregistered where it is.
  void OnCreate() override {
    if (!this->Register()) {
      throw engine::RefusedError(
          *this, "There cannot be two instances of a singleton component: " + foundation::detail::FullName<T>() + ".");
    }
  }
};

}  // namespace GameBase::SingletonExt
