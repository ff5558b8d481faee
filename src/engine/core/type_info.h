#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/value.h"

namespace engine {

class DataReader;

/// A member pointer or a small lambda, with its type forgotten.
class ErasedCallable {
 public:
  ErasedCallable() = default;
  template <class F>
  explicit ErasedCallable(const F& callable) {
    static_assert(std::is_trivially_copy_constructible_v<F> && std::is_trivially_destructible_v<F> &&
                      sizeof(F) <= sizeof storage_,
                  "a described function may capture only a few plain values");
    new (storage_) F(callable);
  }

  template <class F>
  const F& As() const {
    return *std::launder(reinterpret_cast<const F*>(storage_));
  }

 private:
  alignas(std::max_align_t) std::byte storage_[64]{};
};

struct Parameter {
  bool (*accepts)(const Value&);
  std::string (*typeName)();
};

/// A quicker way into a function whose parameters are an object and up to four numbers, and whose result is nothing,
/// a number or a struct. The binding checks each argument itself and calls it without making Values; whatever does
/// not fit exactly takes the general way, which also reports a wrong call.
struct PlainCall {
  static constexpr int kMostNumbers = 4;
  enum class Result : std::uint8_t { Nothing, Number, Struct };

  /// Converts the numbers as the general way does, and writes a number as a double, or a struct's bytes, to `result`.
  void (*invoke)(const ErasedCallable&, Object& object, const double* numbers, void* result);
  const TypeInfo* const* objectType;  ///< Of the first parameter. Read at each call, since it is set at registration.
  int numbers;
  Result result;
  const TypeInfo* const* resultType;  ///< Of a struct result.
};

/// One overload. A method's object is simply its first parameter.
struct Function {
  /// Takes arguments that the parameters have accepted.
  Value (*invoke)(const ErasedCallable&, Arguments) = nullptr;
  ErasedCallable callable;
  std::span<const Parameter> parameters;
  bool variadic = false;  ///< Any number of further arguments may follow.
  bool hasSelf = false;
  bool givesResult = true;  ///< False for a function that returns void.
  const PlainCall* plain = nullptr;
  std::vector<Value> defaults;  ///< For the last parameters.
};

/// The functions that share a name, as a method's overloads do.
struct Overloads {
  std::string name;  ///< "Class.Member", for errors.
  std::vector<Function> functions;

  /// Calls the first function that fits by count and type. When none does, throws an ArgumentError that says what
  /// was expected.
  Value Call(Arguments arguments) const;
};

struct MethodInfo {
  std::string name;
  Overloads overloads;
  bool forScripts = true;
};

struct PropertyInfo {
  std::string name;
  Overloads get;
  Overloads set;  ///< No functions when read-only.
  bool isStatic = false;
};

/// Tells a copy where its references should point.
class Remap {
 public:
  /// The copy of `original`, or `original` itself when it lies outside what is being copied.
  virtual Object& operator()(Object& original) const = 0;

 protected:
  ~Remap() = default;
};

/// A piece of template data. Its target is an `Object*` for objects and the record's own address otherwise.
struct FieldInfo {
  std::string name;
  ErasedCallable access;
  void (*read)(const ErasedCallable&, void* target, const DataReader&);
  void (*copy)(const ErasedCallable&, void* target, const void* source, const Remap&);
};

/// What is known about a class at run time. It is written once, with describe.h, and then loads templates, clones,
/// finds components by name and binds for the scripts. Member lists hold the class's own; lookups include its bases.
class TypeInfo {
 public:
  enum class Kind {
    Object,     ///< Crosses to the scripts by reference.
    Component,  ///< An Object that a node can carry.
    Struct,     ///< Crosses by copy.
    Record,     ///< Template data only.
    Enum,
    Statics,  ///< A name for static members.
  };

  std::string name;  ///< With its namespaces: "Core.Asset.AssetManager".
  Kind kind = Kind::Statics;
  const TypeInfo* base = nullptr;
  const std::type_info* cppType = nullptr;
  std::size_t size = 0;
  bool (*isInstance)(const Object&) = nullptr;
  std::unique_ptr<Object> (*create)() = nullptr;  ///< Null for a class without a default constructor.

  std::vector<MethodInfo> methods;
  std::vector<PropertyInfo> properties;
  std::vector<FieldInfo> fields;
  std::vector<std::pair<std::string, Value>> constants;

  std::string_view shortName() const;
  bool IsA(const TypeInfo* other) const {
    for (const TypeInfo* type = this; type; type = type->base) {
      if (type == other) return true;
    }
    return false;
  }

  const MethodInfo* FindMethod(std::string_view member) const;
  const PropertyInfo* FindProperty(std::string_view member) const;
  const FieldInfo* FindField(std::string_view member) const;
  /// The names of all that scripts can reach, inherited members too.
  std::vector<std::string> ScriptMembers() const;

  void CopyFields(void* target, const void* source, const Remap& remap) const;

  /// Every described type, in the order of registration.
  static std::span<const std::unique_ptr<TypeInfo>> All();
  /// By full name, or else the first whose name without namespaces is `name`. Null when there is none.
  static const TypeInfo* Find(std::string_view name);
  /// The description of the object's class, or of its nearest described base.
  static const TypeInfo& Of(const Object& object);
  /// Throws for a name that is taken.
  static TypeInfo& Register(std::string_view name, Kind kind, const std::type_info* cppType);
};

/// Calls the object's method or handler of that name, as a wired button or a clip event does. False when its class
/// has none.
bool CallByName(Object& target, std::string_view method, Arguments arguments = {});

/// The name under which `type` is described, or else its C++ name.
std::string NameOf(const TypeInfo* described, const std::type_info& type);

}  // namespace engine
