#pragma once

#include "engine/core/context.h"
#include "engine/core/data.h"
#include "engine/core/function_of.h"
#include "engine/core/views.h"

// What a bindings.cpp file uses to list a class's members, a line a member:
//
//   types.Component<Spinner>("Game.Spinner")
//       .Field("speed", &Spinner::speed)                                  // template data
//       .Property("angle", &Spinner::angle, &Spinner::SetAngle)           // for scripts
//       .Method("Spin", Overload<float>(&Spinner::Spin))                  // overloads share a name
//       .Method("Spin", Overload<float, bool>(&Spinner::Spin))
//       .Method("Stop", &Spinner::Stop, {false})                          // a default for the last parameter
//       .Method("Axis", [](Spinner& self) { return self.axis.normalized(); });
//
// convert.h says which types can be parameters and results. A function that returns a tuple gives several results,
// and a last parameter of type Arguments takes all further arguments.
namespace engine {

class Component;

/// Picks one overload by its parameters: `Overload<int, float>(&Class::Method)`.
template <class... P>
struct OverloadPicker {
  template <class R, class C>
  constexpr auto operator()(R (C::*method)(P...)) const {
    return method;
  }
  template <class R, class C>
  constexpr auto operator()(R (C::*method)(P...) const) const {
    return method;
  }
  template <class R>
  constexpr auto operator()(R (*function)(P...)) const {
    return function;
  }
};
template <class... P>
inline constexpr OverloadPicker<P...> Overload;

/// Lists the members of `T`.
template <class T>
class Description {
  using Defaults = std::initializer_list<Value>;
  using Role = detail::Role;

 public:
  explicit Description(TypeInfo& type) : type_(type) {}

  /// Template data: read from content and copied into instances.
  template <class M, class C>
  Description& Field(std::string_view name, M C::*member) {
    detail::AddField(type_, name, ErasedCallable(member), &ReadMember<M, C>, &CopyMember<M, C>);
    return *this;
  }

  /// Template data behind accessors. The setter runs before the object's first hook, and on inert templates.
  template <class Get, class Set>
  Description& Field(std::string_view name, Get get, Set set) {
    using Pair = Accessors<Get, Set>;
    detail::AddField(type_, name, ErasedCallable(Pair{get, set}), &Pair::Read, &Pair::Copy);
    return *this;
  }

  /// For scripts: a data member, which they can read and write, or a getter, which they can only read.
  template <class Get>
  Description& Property(std::string_view name, Get get) {
    if constexpr (std::is_member_object_pointer_v<Get>) Add(Role::Setter, name, SetterOf(get));
    return Add(Role::Getter, name, get);
  }

  template <class Get, class Set>
  Description& Property(std::string_view name, Get get, Set set) {
    return Add(Role::Getter, name, get).Add(Role::Setter, name, set);
  }

  template <class Get>
  Description& ReadOnly(std::string_view name, Get get) {
    return Add(Role::Getter, name, get);
  }

  /// Both a Field and a Property.
  template <class... Access>
  Description& Member(std::string_view name, Access... access) {
    return Field(name, access...).Property(name, access...);
  }

  /// A list that scripts change in place (see ListView), or replace with a table.
  template <class Item, class C>
  Description& LiveList(std::string_view name, std::vector<Item> C::*list) {
    return Property(
        name, [list](T& self) { return std::make_shared<ListViewOf<Item>>(self, self.*list); }, SetterOf(list));
  }

  /// An event that scripts listen to (see EventView).
  template <class C, class... Args>
  Description& Event(std::string_view name, engine::Event<Args...> C::*event) {
    return ReadOnly(name, [event](T& self) { return std::make_shared<EventViewOf<Args...>>(self, self.*event); });
  }

  /// The same, for an event that scripts may also set as a field that holds a reference: given another of its kind,
  /// it becomes that event, so that a listener added through either field reaches both; given nil, it becomes a new
  /// event without listeners, and the one it shared keeps its own.
  template <class C, class... Args>
  Description& ReplaceableEvent(std::string_view name, engine::Event<Args...> C::*event) {
    return Property(
        name, [event](T& self) { return std::make_shared<EventViewOf<Args...>>(self, self.*event); },
        [event](T& self, const EventView* other) {
          const auto* same = dynamic_cast<const EventViewOf<Args...>*>(other);
          if (other && !same) throw CastError("expected an event with the same arguments");
          if (same) return (self.*event).Share(same->event());
          self.*event = engine::Event<Args...>();
        });
  }

  /// Called with a colon: a member function, or any function whose first parameter is the object. The names of Lua's
  /// metamethods ("__add", "__len", "__tostring") define operators; "__index" and "__newindex" get unknown keys.
  template <class F>
  Description& Method(std::string_view name, F function, Defaults defaults = {}) {
    return Add(Role::Method, name, function, defaults);
  }

  /// A method that only CallByName reaches, for wired buttons, clip events and native answers.
  template <class F>
  Description& Handler(std::string_view name, F function) {
    return Add(Role::Handler, name, function);
  }

  /// Called with a dot. One named "New" is a constructor, and also runs when the class itself is called.
  template <class F>
  Description& Static(std::string_view name, F function, Defaults defaults = {}) {
    return Add(Role::Static, name, function, defaults);
  }

  template <class Get>
  Description& StaticProperty(std::string_view name, Get get) {
    return Add(Role::StaticGetter, name, get);
  }

  template <class Get, class Set>
  Description& StaticProperty(std::string_view name, Get get, Set set) {
    return Add(Role::StaticGetter, name, get).Add(Role::StaticSetter, name, set);
  }

  /// A writable static that lives in `State<S>()`.
  template <class M, class S>
  Description& StaticState(std::string_view name, M S::*member) {
    return StaticProperty(
        name, [member]() -> const M& { return State<S>().*member; },
        [member](M value) { State<S>().*member = std::move(value); });
  }

  /// A fixed static, or a member of an enumeration.
  Description& Constant(std::string_view name, const Value& value) {
    detail::AddConstant(type_, name, value);
    return *this;
  }

  /// Binds `New` to the constructor that takes these parameters.
  template <class... P>
  Description& Constructor(Defaults defaults = {}) {
    if constexpr (ScriptStruct<T>) {
      return Static(
          "New", [](P... arguments) { return T{arguments...}; }, defaults);
    } else {
      return Static(
          "New", [](P... arguments) { return std::make_shared<T>(std::forward<P>(arguments)...); }, defaults);
    }
  }

 private:
  template <class F>
  Description& Add(Role role, std::string_view name, const F& function, Defaults defaults = {}) {
    detail::AddMember(type_, role, name, detail::CalleeOf<T>(function), defaults);
    return *this;
  }

  /// A struct is a copy, so its setter hands back the changed struct.
  template <class M, class C>
  static auto SetterOf(M C::*member) {
    if constexpr (ScriptStruct<T>) {
      return [member](T self, M value) { return self.*member = value, self; };
    } else {
      return [member](T& self, M value) { self.*member = std::move(value); };
    }
  }

  static auto& Self(const void* target) {
    if constexpr (std::derived_from<T, Object>) {
      return static_cast<T&>(*static_cast<Object*>(const_cast<void*>(target)));
    } else {
      return *static_cast<T*>(const_cast<void*>(target));
    }
  }

  template <class M, class C>
  static void ReadMember(const ErasedCallable& access, void* target, const DataReader& data) {
    Data<M>::Read(Self(target).*access.As<M C::*>(), data);
  }

  template <class M, class C>
  static void CopyMember(const ErasedCallable& access, void* target, const void* source, const Remap& remap) {
    const auto member = access.As<M C::*>();
    Data<M>::Copy(Self(target).*member, Self(source).*member, remap);
  }

  template <class Get, class Set>
  struct Accessors {
    using M = std::remove_cvref_t<std::invoke_result_t<Get, T&>>;

    static void Read(const ErasedCallable& access, void* target, const DataReader& data) {
      const auto& [get, set] = access.As<Accessors>();
      M value = std::invoke(get, Self(target));
      Data<M>::Read(value, data);
      std::invoke(set, Self(target), std::move(value));
    }

    static void Copy(const ErasedCallable& access, void* target, const void* source, const Remap& remap) {
      const auto& [get, set] = access.As<Accessors>();
      M value{};
      Data<M>::Copy(value, std::invoke(get, Self(source)), remap);
      std::invoke(set, Self(target), std::move(value));
    }

    Get get;
    Set set;
  };

  TypeInfo& type_;
};

/// Registers types, once a process. A base must be registered before the classes that derive from it; `Base` is the
/// nearest one that is described, and its members are inherited.
class Types {
  using Kind = TypeInfo::Kind;
  struct NoInstances {};

 public:
  /// A plain object or a resource.
  template <class T, class Base = Object>
  Description<T> Class(std::string_view name) {
    return Description<T>(AddObject<T, Base>(name, Kind::Object));
  }

  template <class T, class Base = engine::Component>
  Description<T> Component(std::string_view name) {
    return Description<T>(AddObject<T, Base>(name, Kind::Component));
  }

  /// A component with whichever of the statics `Init`, `GetInstance`, `Instance` and `Exists` it has.
  template <class T, class Base = engine::Component>
  Description<T> Singleton(std::string_view name) {
    Description<T> type = Component<T, Base>(name);
    if constexpr (requires { T::Init(); }) type.Static("Init", [] { T::Init(); });
    if constexpr (requires { T::GetInstance(); }) type.Static("GetInstance", [] { return Value(T::GetInstance()); });
    type.StaticProperty("Instance", [] { return Value(T::Instance()); });
    type.StaticProperty("Exists", [] { return T::Exists(); });
    return type;
  }

  /// A ScriptStruct.
  template <class T>
  Description<T> Struct(std::string_view name) {
    return Description<T>(Add<T>(name, Kind::Struct));
  }

  /// Plain template data that the scripts never see. It has Fields only, and lists inherited ones itself.
  template <class T>
  Description<T> Record(std::string_view name) {
    return Description<T>(Add<T>(name, Kind::Record));
  }

  /// List its members with `Constant`. They then print, and can be written in content, by name.
  template <class T>
  Description<T> Enum(std::string_view name) {
    return Description<T>(Add<T>(name, Kind::Enum));
  }

  /// A class that has static members only.
  Description<NoInstances> Statics(std::string_view name) {
    return Description<NoInstances>(TypeInfo::Register(name, Kind::Statics, nullptr));
  }

  /// Adds members to a type that another folder has registered.
  template <class T>
  Description<T> Extend() {
    return Description<T>(const_cast<TypeInfo&>(Require(kTypeOf<T>)));
  }

 private:
  template <class T>
  static TypeInfo& Add(std::string_view name, Kind kind) {
    TypeInfo& type = TypeInfo::Register(name, kind, &typeid(T));
    type.size = sizeof(T);
    kTypeOf<T> = &type;
    return type;
  }

  template <class T, class Base>
  static TypeInfo& AddObject(std::string_view name, Kind kind) {
    static_assert(std::derived_from<T, Base> && std::derived_from<Base, Object>);
    TypeInfo& type = Add<T>(name, kind);
    if constexpr (!std::same_as<T, Base>) type.base = detail::BaseOf(type, kTypeOf<Base>);
    type.isInstance = [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; };
    if constexpr (std::is_default_constructible_v<T>) {
      type.create = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
    }
    return type;
  }
};

}  // namespace engine
