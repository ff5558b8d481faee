#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/ref.h"

namespace engine {

class Resource;

/// Finds what a content file refers to. Both throw a ContentError when there is no such thing.
class DataLinks {
 public:
  /// Another file, or a part of one: "Effect/spray.template.json", "./model.glb#Body".
  virtual std::shared_ptr<Resource> LoadResource(std::string_view reference, const TypeInfo& wanted) = 0;
  /// A node of the same template, or a component on it for which `wanted` holds.
  virtual Object& FindObject(std::string_view reference, bool (*wanted)(const Object&));

 protected:
  ~DataLinks() = default;
};

/// One value of a JSON content file. Whatever is asked of it that it is not throws a ContentError that names the
/// field. `Read<T>` (data.h) reads any type that a field can have.
class DataReader {
 public:
  DataReader(const Json& json, std::string where, DataLinks& links);

  bool isNull() const;
  bool isNumber() const;
  bool isText() const;
  bool isList() const;

  bool Bool() const;
  double Number() const;
  std::int64_t Integer() const;
  std::string Text() const;
  /// A list of exactly as many numbers as `out` holds.
  void Floats(std::span<float> out) const;
  /// A member of an enumeration, by number or, when `type` is given, by name.
  std::int64_t Enumerator(const TypeInfo* type) const;
  std::shared_ptr<Resource> LinkedResource(const TypeInfo* wanted) const;
  Object& LinkedObject(bool (*wanted)(const Object&)) const;

  std::vector<DataReader> Items() const;
  std::vector<std::string> Keys() const;
  bool Has(std::string_view key) const;
  DataReader operator[](std::string_view key) const;
  /// Refuses an object that has any other key.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

  /// Reads the fields that are present into `target`, which is the Object, or the record, that `type` describes.
  /// An unknown field is refused, apart from `passOver`.
  void Fields(const TypeInfo* type, void* target, std::string_view passOver = {}) const;

  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  void Expect(bool holds, std::string_view what) const;

  const Json* json_;
  std::string where_;
  DataLinks* links_;
};

}  // namespace engine
