#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/convert.h"
#include "engine/core/data_reader.h"
#include "engine/core/resource.h"
#include "engine/core/type_info.h"

namespace engine {

/// How a `T` is read from a content file and how it is copied when a template is instanced.
///
/// | a field of type                  | is written as                                                  |
/// |----------------------------------|----------------------------------------------------------------|
/// | bool, a number, std::string      | itself                                                         |
/// | an enumeration                   | a number, or a member's name when the enumeration is described |
/// | a type with a `ReadData` beside it | whatever that reads: vectors, colours, curves                |
/// | a described record               | an object; absent fields keep their defaults                   |
/// | std::optional, std::vector, std::array | null or the value; a list                                |
/// | Ref to a node or a component     | null or the node's name or path                                |
/// | std::shared_ptr to a Resource    | null or the file's path                                        |
/// | std::shared_ptr to another Object | null or an object, as for a record                            |
template <class T>
struct Data {
  static constexpr bool kReadsItself = requires(T & value, const DataReader& data) { ReadData(data, value); };

  static void Read(T& value, const DataReader& data) {
    if constexpr (std::same_as<T, bool>) {
      value = data.Bool();
    } else if constexpr (std::is_integral_v<T>) {
      value = static_cast<T>(data.Integer());
    } else if constexpr (std::is_floating_point_v<T>) {
      value = static_cast<T>(data.Number());
    } else if constexpr (std::is_enum_v<T>) {
      value = static_cast<T>(data.Enumerator(kTypeOf<T>));
    } else if constexpr (std::same_as<T, std::string>) {
      value = data.Text();
    } else if constexpr (kReadsItself) {
      ReadData(data, value);
    } else {
      data.Fields(kTypeOf<T>, Target(value));
    }
  }

  static void Copy(T& copy, const T& original, [[maybe_unused]] const Remap& remap) {
    if constexpr (!std::is_class_v<T> || std::same_as<T, std::string> || kReadsItself) {
      copy = original;
    } else {
      Require(kTypeOf<T>).CopyFields(Target(copy), Target(const_cast<T&>(original)), remap);
    }
  }

  /// The address that the fields of a `T` are given.
  static void* Target(T& value) {
    if constexpr (std::derived_from<T, Object>) {
      return static_cast<Object*>(&value);
    } else {
      return &value;
    }
  }
};

template <class T>
T Read(const DataReader& data) {
  T value{};
  Data<T>::Read(value, data);
  return value;
}

template <class T>
struct Data<std::optional<T>> {
  static void Read(std::optional<T>& value, const DataReader& data) {
    value.reset();
    if (!data.isNull()) Data<T>::Read(value.emplace(), data);
  }
  static void Copy(std::optional<T>& copy, const std::optional<T>& original, const Remap& remap) {
    copy.reset();
    if (original) Data<T>::Copy(copy.emplace(), *original, remap);
  }
};

template <class T>
struct Data<std::vector<T>> {
  static void Read(std::vector<T>& list, const DataReader& data) {
    list.clear();
    for (const DataReader& item : data.Items()) list.push_back(engine::Read<T>(item));
  }
  static void Copy(std::vector<T>& copy, const std::vector<T>& original, const Remap& remap) {
    copy.clear();
    for (const T& item : original) {
      T copied{};
      Data<T>::Copy(copied, item, remap);
      copy.push_back(std::move(copied));
    }
  }
};

template <class T, std::size_t N>
struct Data<std::array<T, N>> {
  static void Read(std::array<T, N>& list, const DataReader& data) {
    const auto items = data.Items();
    if (items.size() != N) data.Fail("expected a list of " + std::to_string(N));
    for (std::size_t i = 0; i < N; ++i) Data<T>::Read(list[i], items[i]);
  }
  static void Copy(std::array<T, N>& copy, const std::array<T, N>& original, const Remap& remap) {
    for (std::size_t i = 0; i < N; ++i) Data<T>::Copy(copy[i], original[i], remap);
  }
};

template <class T>
struct Data<Ref<T>> {
  static void Read(Ref<T>& ref, const DataReader& data) {
    ref = data.isNull() ? Ref<T>() : To(data.LinkedObject(&detail::IsInstance<T>));
  }
  static void Copy(Ref<T>& copy, const Ref<T>& original, const Remap& remap) {
    copy = original ? To(remap(dynamic_cast<Object&>(*original))) : Ref<T>();
  }
  static Ref<T> To(Object& object) { return Ref<Object>(object).As<T>(); }
};

template <class T>
struct Data<std::shared_ptr<T>> {
  static void Read(std::shared_ptr<T>& value, const DataReader& data) {
    if (data.isNull()) {
      value = nullptr;
    } else if constexpr (std::derived_from<T, Resource>) {
      value = std::static_pointer_cast<T>(data.LinkedResource(kTypeOf<T>));
    } else {
      value = std::make_shared<T>();
      Data<T>::Read(*value, data);
    }
  }
  static void Copy(std::shared_ptr<T>& copy, const std::shared_ptr<T>& original, [[maybe_unused]] const Remap& remap) {
    if constexpr (std::derived_from<T, Resource>) {
      copy = original;
    } else {
      copy = original ? std::make_shared<T>() : nullptr;
      if (original) Data<T>::Copy(*copy, *original, remap);
    }
  }
};

}  // namespace engine
