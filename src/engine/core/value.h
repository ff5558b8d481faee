#pragma once

#include <concepts>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

class ScriptValue;
class Value;

using Arguments = std::span<const Value>;

/// A small plain struct that crosses to the scripts by copy, as vectors and colours do.
template <class T>
concept ScriptStruct = T::kCopiedToScripts;

/// Any one value: an event's payload, a format argument, whatever crosses between the host and the scripts.
/// Anything that can cross converts to it implicitly. `Cast<T>` (convert.h) is the checked way back.
class Value {
 public:
  enum class Kind : std::uint8_t {
    Nil,
    Bool,
    Int,     ///< Also a member of an enumeration, which keeps its type.
    Float,   ///< 32 bits; it differs from Double only in how it prints.
    Double,  ///< Every number that comes from a script.
    Text,
    Struct,
    Object,
    List,      ///< Reaches the scripts as a fresh 1-based table.
    Map,       ///< Reaches the scripts as a fresh table; `items` alternates keys and values.
    Results,   ///< Several results of one call.
    Function,  ///< A script's function.
    Table,     ///< A script's table, or another value of its own that the host only holds.
  };
  static constexpr std::size_t kStructSize = 32;

  Value() {}
  Value(std::nullptr_t) {}
  Value(std::nullopt_t) {}
  template <std::same_as<bool> T>
  Value(T flag) : kind_(Kind::Bool), integer_(flag) {}
  template <std::integral T>
  requires(!std::same_as<T, bool>) Value(T integer) : kind_(Kind::Int), integer_(static_cast<std::int64_t>(integer)) {}
  template <class T>
  requires std::is_enum_v<T> Value(T member)
      : kind_(Kind::Int), type_(kTypeOf<T>), integer_(static_cast<std::int64_t>(member)) {}
  Value(float number) : kind_(Kind::Float), number_(number) {}
  Value(double number) : kind_(Kind::Double), number_(number) {}
  Value(std::string text);
  Value(std::string_view text);
  Value(const char* text);
  template <ScriptStruct T>
  Value(const T& value) : Value(kTypeOf<T>, &value, sizeof value) {
    static_assert(std::is_trivially_copyable_v<T> && sizeof value <= kStructSize);
  }

  /// An object, dead or alive; one that is missing gives nil. A destroyed one stays an object that tests dead.
  Value(const Object* object);
  Value(const Object& object) : Value(&object) {}
  template <class T>
  Value(const Ref<T>& object)
      : Value(object ? Value(ObjectOf(object.get())) : Value(kTypeOf<std::remove_cv_t<T>>, object.lifetime())) {}
  template <class T>
  Value(const std::shared_ptr<T>& object) : Value(ObjectOf(object.get())) {}
  Value(const std::shared_ptr<ScriptValue>& held);

  template <class T>
  Value(const std::optional<T>& value) : Value(value ? Value(*value) : Value()) {}
  template <class T>
  Value(const std::vector<T>& list) : Value(Kind::List, std::vector<Value>(list.begin(), list.end())) {}

  /// A List, a Map or Results.
  Value(Kind kind, std::vector<Value> items);
  Value(const TypeInfo* type, const void* bytes, std::size_t size);
  /// An object that may have been destroyed since it was of `type`.
  Value(const TypeInfo& type, const Ref<Object>& object, const std::shared_ptr<Object>& owner);
  /// The object of that lifetime, which has been destroyed; nil when it is none or its type is not known.
  Value(const TypeInfo* type, const Lifetime& destroyed);

  Value(const Value& other);
  Value(Value&& other) noexcept;
  Value& operator=(Value other) noexcept;
  ~Value() {
    if (Owns()) Release();
  }

  Kind kind() const { return kind_; }
  bool isNil() const { return kind_ == Kind::Nil; }
  bool isNumber() const { return kind_ == Kind::Int || kind_ == Kind::Float || kind_ == Kind::Double; }
  /// The type of a struct, an object or a described enumeration; otherwise null.
  const TypeInfo* type() const { return type_; }
  /// "number", "nil", "Engine.Node", "destroyed Engine.Node": for error messages.
  std::string TypeName() const;

  // Each of these throws a CastError for a value of another kind.
  bool flag() const;
  double number() const { return kind_ == Kind::Double ? number_ : OtherNumber(); }
  std::int64_t integer() const;  ///< A fraction is cut off, NaN is 0, and the ends saturate.
  const std::string& text() const;
  const std::vector<Value>& items() const;
  const std::shared_ptr<ScriptValue>& held() const;

  /// Null unless this is an object that still lives.
  Object* object() const { return kind_ == Kind::Object ? held_.object.get() : nullptr; }
  /// An object that has been destroyed.
  bool isDeadObject() const { return kind_ == Kind::Object && !held_.object; }
  /// The handle of an object, dead or alive; empty for any other value.
  Ref<Object> handle() const { return kind_ == Kind::Object ? held_.object : nullptr; }
  const void* structBytes() const { return bytes_; }

  /// Numbers compare by amount, texts and structs by content, everything else by identity.
  friend bool operator==(const Value& a, const Value& b);
  std::size_t Hash() const;

 private:
  struct Held {
    Ref<Object> object;
    std::shared_ptr<Object> owner;
  };

  template <class T>
  static const Object* ObjectOf(const T* pointer) {
    if constexpr (std::derived_from<T, Object>) {
      return pointer;
    } else {
      return dynamic_cast<const Object*>(pointer);
    }
  }

  bool Owns() const { return kind_ == Kind::Text || kind_ >= Kind::Object; }
  void Release();
  template <class Source>
  void Adopt(Source&& other);
  double OtherNumber() const;
  [[noreturn]] void ThrowNot(std::string_view wanted) const;

  Kind kind_ = Kind::Nil;
  const TypeInfo* type_ = nullptr;
  union {
    std::int64_t integer_;
    double number_;
    std::byte bytes_[kStructSize];
    std::string text_;
    Held held_;
    std::shared_ptr<const std::vector<Value>> items_;
    std::shared_ptr<ScriptValue> script_;
  };
};

/// A function or table that belongs to the scripts. It keeps that value from being collected, and is harmless
/// once the Lua state is closed: calls then do nothing and tables read as empty.
class ScriptValue {
 public:
  virtual ~ScriptValue() = default;

  virtual bool valid() const = 0;
  virtual bool isFunction() const = 0;
  /// The same for every handle to the same script value.
  virtual const void* identity() const = 0;

  /// Calls the function and gives its first result. A Lua error comes back as a ScriptError.
  virtual Value Call(Arguments arguments) = 0;

  virtual Value Get(const Value& key) const = 0;
  virtual void Set(const Value& key, const Value& value) = 0;
  /// The table's array part.
  virtual std::vector<Value> Items() const = 0;
  virtual std::vector<std::pair<Value, Value>> Entries() const = 0;
};

}  // namespace engine

template <>
struct std::hash<engine::Value> {
  std::size_t operator()(const engine::Value& value) const { return value.Hash(); }
};
