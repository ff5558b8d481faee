#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/convert.h"
#include "engine/world/node.h"

namespace GameCore::FactoryExt {

/// How a `T` is held: weakly when the world owns it, and otherwise shared.
template <class T>
using Handle = std::conditional_t<std::same_as<T, engine::Node> || std::derived_from<T, engine::Component>,
                                  engine::Ref<T>, std::shared_ptr<T>>;

/// Makes and destroys the objects of one described type.
class IObjectFactory {
 public:
  virtual ~IObjectFactory() = default;

  virtual const engine::TypeInfo& ObjectType() const = 0;
  virtual engine::Value Create(engine::Arguments args) = 0;
  virtual void Destroy(const engine::Value& object) = 0;
};

/// The same, for callers that know the type.
template <class T>
class IObjectFactoryOf : public IObjectFactory {
 public:
  const engine::TypeInfo& ObjectType() const final { return engine::Require(engine::kTypeOf<T>); }
  virtual Handle<T> CreateTyped(engine::Arguments args) = 0;
  virtual void DestroyTyped(const Handle<T>& object) = 0;
};

/// The base of a factory whose type is only known at run time.
class ObjectFactory : public IObjectFactory {
 public:
  explicit ObjectFactory(const engine::TypeInfo& objectType) : objectType_(objectType) {}

  const engine::TypeInfo& ObjectType() const final { return objectType_; }

 private:
  const engine::TypeInfo& objectType_;
};

/// The base of a factory that supplies the typed pair. Destroying an object of another type throws a CastError.
template <class T>
class ObjectFactoryOf : public IObjectFactoryOf<T> {
 public:
  engine::Value Create(engine::Arguments args) final { return this->CreateTyped(args); }
  void Destroy(const engine::Value& object) final { this->DestroyTyped(engine::Cast<Handle<T>>(object)); }
};

/// Gives any factory the typed pair. `CreateTyped` throws a CastError when that one makes something else.
template <class T>
class ObjectFactoryGenericWarp final : public IObjectFactoryOf<T> {
 public:
  explicit ObjectFactoryGenericWarp(std::shared_ptr<IObjectFactory> factory) : _Factory(std::move(factory)) {}

  engine::Value Create(engine::Arguments args) override { return engine::Require(_Factory).Create(args); }
  void Destroy(const engine::Value& object) override { engine::Require(_Factory).Destroy(object); }
  Handle<T> CreateTyped(engine::Arguments args) override { return engine::Cast<Handle<T>>(Create(args)); }
  void DestroyTyped(const Handle<T>& object) override { Destroy(object); }

 private:
  std::shared_ptr<IObjectFactory> _Factory;
};

/// The run's factories by type. It starts empty, and an unknown type throws a KeyNotFoundError.
namespace Factory {

/// A second factory for one type is an error line; the first stays.
void Register(const std::shared_ptr<IObjectFactory>& factory);
IObjectFactory& GetFactory(const engine::TypeInfo& type);

inline engine::Value Create(const engine::TypeInfo& type, engine::Arguments args = {}) {
  return GetFactory(type).Create(args);
}

template <class T>
Handle<T> Create(engine::Arguments args = {}) {
  return engine::Cast<Handle<T>>(Create(engine::Require(engine::kTypeOf<T>), args));
}

}  // namespace Factory
}  // namespace GameCore::FactoryExt
