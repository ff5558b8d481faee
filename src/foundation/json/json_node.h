#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/core/value.h"
#include "engine/math/vector.h"

namespace GameBase::JsonExt {

/// Typed access, with defaults, to a value that `Json::Deserialize` gave: `node["fish"][0].get("weight", 1.f)`.
/// A node is a handle: its copies share its children.
class JsonNode {
 public:
  /// Vectors and angle lists become LST nodes, so no node has one of the last three.
  enum class NodeType { NUL, VAL, STR, LST, DICT, Vector2, Vector3, Vector4 };
  using List = std::vector<JsonNode>;
  using Dict = engine::OrderedMap<std::string, JsonNode>;

  JsonNode(const engine::Value& value = {});
  template <std::convertible_to<engine::Value> T>
  JsonNode(const T& value) : JsonNode(engine::Value(value)) {}

  NodeType type() const { return nodeType; }
  /// True for what a failed lookup gives, and not for a null in the document.
  bool isNull() const { return notFound; }
  const engine::Value& toObject() const { return rawData; }

  // Each gives the default for a node of another kind. Numbers and flags convert into each other.
  bool toBool(bool fallback = false) const;
  /// A half goes to the even neighbour. Throws an OverflowError for a number that does not fit.
  int toInt(int fallback = 0) const;
  float toFloat(float fallback = 0) const { return static_cast<float>(toDouble(fallback)); }
  double toDouble(double fallback = 0) const;
  std::string toString(std::string fallback = {}) const;
  const List& toList() const;
  const Dict& toDict() const;
  // For a list of just that length.
  engine::Vector2 toVector2(engine::Vector2 fallback = {}) const { return ToVector(fallback); }
  engine::Vector3 toVector3(engine::Vector3 fallback = {}) const { return ToVector(fallback); }
  engine::Vector4 toVector4(engine::Vector4 fallback = {}) const { return ToVector(fallback); }

  /// Whichever of those conversions gives a `T`.
  template <class T>
  auto to(const T& fallback) const {
    if constexpr (std::same_as<T, bool>) return toBool(fallback);
    if constexpr (std::same_as<T, int>) return toInt(fallback);
    if constexpr (std::floating_point<T>) return static_cast<T>(toDouble(fallback));
    if constexpr (std::convertible_to<T, std::string>) return toString(fallback);
    if constexpr (engine::AnyVector<T>) return ToVector(fallback);
  }
  template <class T>
  requires std::is_arithmetic_v<T> || std::same_as<T, std::string> || engine::AnyVector<T>
  explicit operator T() const { return to(T()); }

  JsonNode get(const std::string& key) const;
  JsonNode get(int index) const;
  template <class KeyOrIndex, class T>
  auto get(const KeyOrIndex& where, const T& fallback) const {
    return get(where).to(fallback);
  }
  const JsonNode operator[](const std::string& key) const { return get(key); }
  const JsonNode operator[](int index) const { return get(index); }

  // These throw for a node of another kind, and for an index outside the list. `toObject` does not follow them.
  void set(const std::string& key, JsonNode child) const;
  void set(int index, JsonNode child) const;

  /// Whether `type` is int, float, double, bool, std::string or a vector.
  static bool isValueType(const std::type_info& type);
  /// The node converted to such a type; for any other, `toObject`.
  static engine::Value thunkVal(const std::type_info& type, const JsonNode& node);

 private:
  static JsonNode NotFound();

  template <class Vector>
  Vector ToVector(Vector vector) const {
    constexpr int kSize = sizeof vector / sizeof(float);
    if (toList().size() != kSize) return vector;
    for (int axis = 0; axis < kSize; ++axis) vector[axis] = get(axis).toFloat();
    return vector;
  }

  NodeType nodeType = NodeType::NUL;
  bool notFound = false;
  engine::Value rawData;
  std::shared_ptr<Dict> dictData;
  std::shared_ptr<List> listData;
};

}  // namespace GameBase::JsonExt
