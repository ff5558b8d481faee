#pragma once

#include <array>
#include <tuple>
#include <type_traits>

#include "engine/core/bytes.h"
#include "engine/core/callback.h"
#include "engine/core/type_info.h"
#include "engine/core/value.h"

namespace engine {

/// How a Value becomes a `T`: `Accepts` tests it, `From` converts one that passed, `Name` says what was expected.
///
/// Nil is accepted by `std::optional`, `Ref`, pointers, `std::shared_ptr`, `Callback` and `Value`, and by nothing
/// else. A destroyed object counts as nil, so a parameter of type `T&` is always a living object; a `Ref` keeps
/// which object it was.
template <class T>
struct Convert;

template <class T>
using ConvertFor = Convert<std::remove_cvref_t<T>>;

/// The checked way from a Value to a `T`. Throws a CastError.
template <class T>
decltype(auto) Cast(const Value& value) {
  if (!ConvertFor<T>::Accepts(value)) {
    throw CastError("expected " + ConvertFor<T>::Name() + ", got " + value.TypeName());
  }
  return ConvertFor<T>::From(value);
}

template <class T>
Value ToValue(const T& value);

namespace detail {

template <class T>
concept Number = std::is_arithmetic_v<T> || std::is_enum_v<T>;

template <class T>
concept Map = requires {
  typename T::mapped_type;
};

template <class T>
bool IsInstance(const Object& object) {
  if constexpr (std::derived_from<T, Object>) {
    if (object.typeInfo().IsA(kTypeOf<std::remove_const_t<T>>)) return true;
  }
  return dynamic_cast<const T*>(&object) != nullptr;
}

/// The items of a host list or of a script table's array part.
std::vector<Value> ItemsOf(const Value& list);
std::vector<std::pair<Value, Value>> EntriesOf(const Value& map);
bool IsListOf(const Value& value, bool (*accepts)(const Value&));
/// A host function that scripts can call.
Value HostFunction(std::function<Value(Arguments)> function, const CallbackIdentity& identity);
/// The argument at `index`, or nil.
const Value& ArgumentOrNil(Arguments arguments, std::size_t index);

template <class T>
struct Nullable {
  static bool Accepts(const Value& value) {
    if (const Object* object = value.object()) return IsInstance<T>(*object);
    return value.isNil() || value.kind() == Value::Kind::Object;
  }
  static std::string Name() { return NameOf(kTypeOf<std::remove_const_t<T>>, typeid(T)) + " or nil"; }
  static T* Pointer(const Value& value) {
    if constexpr (std::derived_from<T, Object>) {
      return static_cast<T*>(value.object());
    } else {
      return dynamic_cast<T*>(value.object());
    }
  }
};

}  // namespace detail

template <>
struct Convert<Value> {
  static bool Accepts(const Value&) { return true; }
  static std::string Name() { return "any value"; }
  static const Value& From(const Value& value) { return value; }
};

template <>
struct Convert<bool> {
  static bool Accepts(const Value& value) { return value.kind() == Value::Kind::Bool; }
  static std::string Name() { return "boolean"; }
  static bool From(const Value& value) { return value.flag(); }
};

/// Integers are cut toward zero and wrap to their width, so that 0xFFFFFFFF is a mask of all ones.
template <detail::Number T>
struct Convert<T> {
  static bool Accepts(const Value& value) { return value.isNumber(); }
  static std::string Name() { return "number"; }
  static T From(const Value& value) {
    if constexpr (std::is_floating_point_v<T>) {
      return static_cast<T>(value.number());
    } else if constexpr (std::is_enum_v<T>) {
      return static_cast<T>(static_cast<std::underlying_type_t<T>>(value.integer()));
    } else {
      return static_cast<T>(value.integer());
    }
  }
};

template <>
struct Convert<std::string> {
  static bool Accepts(const Value& value) { return value.kind() == Value::Kind::Text; }
  static std::string Name() { return "string"; }
  static const std::string& From(const Value& value) { return value.text(); }
};

template <>
struct Convert<std::string_view> : Convert<std::string> {};

template <ScriptStruct T>
struct Convert<T> {
  static bool Accepts(const Value& value) { return value.kind() == Value::Kind::Struct && value.type() == kTypeOf<T>; }
  static std::string Name() { return NameOf(kTypeOf<T>, typeid(T)); }
  static T From(const Value& value) {
    T copy;
    std::memcpy(static_cast<void*>(&copy), value.structBytes(), sizeof copy);
    return copy;
  }
};

template <std::derived_from<Object> T>
struct Convert<T> {
  static bool Accepts(const Value& value) { return value.object() && detail::IsInstance<T>(*value.object()); }
  static std::string Name() { return NameOf(kTypeOf<T>, typeid(T)); }
  static T& From(const Value& value) { return static_cast<T&>(*value.object()); }
};

template <class T>
struct Convert<T*> : detail::Nullable<T> {
  static T* From(const Value& value) { return Convert::Pointer(value); }
};

/// A destroyed object keeps its identity here, so that a member that hands its argument back gives the script the
/// same dead object, not nil. The handle still tests false, as one that is missing does.
template <class T>
struct Convert<Ref<T>> : detail::Nullable<T> {
  static Ref<T> From(const Value& value) {
    if (value.isDeadObject()) return Ref<T>::Destroyed(value.handle().lifetime());
    return value.object() ? Ref<T>(Convert::Pointer(value), value.object()->lifetime()) : Ref<T>();
  }
};

template <class T>
struct Convert<std::shared_ptr<T>> : detail::Nullable<T> {
  static std::shared_ptr<T> From(const Value& value) {
    const auto owner = value.object() ? Object::Share(*value.object()) : nullptr;
    return owner ? std::shared_ptr<T>(owner, Convert::Pointer(value)) : nullptr;
  }
};

template <>
struct Convert<std::shared_ptr<Bytes>> {
  static bool Accepts(const Value& value);
  static std::string Name() { return "Engine.Bytes, string or nil"; }
  static std::shared_ptr<Bytes> From(const Value& value);
};

/// A script's own table or function, for a host that must change it or call it with arguments of its choosing.
template <>
struct Convert<std::shared_ptr<ScriptValue>> {
  static bool Accepts(const Value& value) { return value.isNil() || value.kind() >= Value::Kind::Function; }
  static std::string Name() { return "table, function or nil"; }
  static std::shared_ptr<ScriptValue> From(const Value& value) { return value.isNil() ? nullptr : value.held(); }
};

template <class T>
struct Convert<std::optional<T>> {
  static bool Accepts(const Value& value) { return value.isNil() || Convert<T>::Accepts(value); }
  static std::string Name() { return Convert<T>::Name() + " or nil"; }
  static std::optional<T> From(const Value& value) {
    if (value.isNil()) return std::nullopt;
    return T(Convert<T>::From(value));
  }
};

template <class T>
struct Convert<std::vector<T>> {
  static bool Accepts(const Value& value) { return detail::IsListOf(value, &Convert<T>::Accepts); }
  static std::string Name() { return "list of " + Convert<T>::Name(); }
  static std::vector<T> From(const Value& value) {
    std::vector<T> list;
    for (const Value& item : detail::ItemsOf(value)) list.emplace_back(Convert<T>::From(item));
    return list;
  }
};

template <detail::Map T>
struct Convert<T> {
  static bool Accepts(const Value& value) {
    return value.kind() == Value::Kind::Map || value.kind() == Value::Kind::Table;
  }
  static std::string Name() { return "table"; }
  static T From(const Value& value) {
    T map;
    for (const auto& [key, item] : detail::EntriesOf(value)) {
      map[Cast<typename T::key_type>(key)] = Cast<typename T::mapped_type>(item);
    }
    return map;
  }
};

template <class R, class... Args>
struct Convert<Callback<R(Args...)>> {
  static bool Accepts(const Value& value) { return value.isNil() || value.kind() == Value::Kind::Function; }
  static std::string Name() { return "function or nil"; }

  static Callback<R(Args...)> From(const Value& value) {
    if (value.isNil()) return nullptr;
    return {value.held(), [function = value.held().get()](Args... args) -> R {
              const std::array<Value, sizeof...(Args)> values{ToValue(args)...};
              [[maybe_unused]] const Value result = function->Call(values);
              if constexpr (!std::is_void_v<R>) return result.isNil() ? R() : R(Cast<R>(result));
            }};
  }

  static Value To(const Callback<R(Args...)>& callback) {
    if (!callback) return {};
    if (auto script = callback.script()) return script;
    const auto call = [callback](Arguments values) {
      return Call(callback, values, std::index_sequence_for<Args...>());
    };
    return detail::HostFunction(call, callback.identity());
  }

  template <std::size_t... I>
  static Value Call(const Callback<R(Args...)>& callback, [[maybe_unused]] Arguments values,
                    std::index_sequence<I...>) {
    if constexpr (std::is_void_v<R>) {
      callback(Cast<Args>(detail::ArgumentOrNil(values, I))...);
      return {};
    } else {
      return ToValue(callback(Cast<Args>(detail::ArgumentOrNil(values, I))...));
    }
  }
};

/// Like `Value(value)`, and also takes callbacks and whatever else has a `Convert<T>::To`, maps, any range, and tuples,
/// which become several results.
template <class T>
Value ToValue(const T& value) {
  if constexpr (std::is_constructible_v<Value, const T&>) {
    return Value(value);
  } else if constexpr (requires { Convert<T>::To(value); }) {
    return Convert<T>::To(value);
  } else if constexpr (requires { std::begin(value); }) {
    std::vector<Value> items;
    for (const auto& item : value) {
      if constexpr (detail::Map<T>) {
        items.push_back(ToValue(item.first));
        items.push_back(ToValue(item.second));
      } else {
        items.push_back(ToValue(item));
      }
    }
    return {detail::Map<T> ? Value::Kind::Map : Value::Kind::List, std::move(items)};
  } else {
    return std::apply([](const auto&... results) { return Value(Value::Kind::Results, {ToValue(results)...}); }, value);
  }
}

}  // namespace engine
