#pragma once

#include <string>
#include <vector>

#include "engine/core/convert.h"
#include "shell/net/byte_buffer.h"

/// Values and whole records as little-endian bytes. Texts, arrays and records start with the 16-bit length of their
/// content, which is 32,767 bytes at most; a longer or a negative one throws a RangeError. Bytes past the end of the
/// stream read as zeros.
namespace Net::CProto {

using Stream = LuaSocket::ByteBuffer;

/// What is encoded. An array's Value is a List, and a record's a Map from its fields' names; either may be nil.
struct Type {
  enum class Kind { Bool, Int16, Int32, Int64, Float, Text, Array, Record };

  static Type ArrayOf(Type element) { return {Kind::Array, {std::move(element)}}; }
  /// Makes this the type of a record's field.
  Type Named(std::string field) const { return {kind, members, std::move(field)}; }

  Kind kind;
  /// A record's fields in order, or an array's one element type.
  std::vector<Type> members;
  std::string name;
};

/// The Type of a C++ number, string or vector.
template <class T>
Type TypeOf() {
  using enum Type::Kind;
  if constexpr (std::same_as<T, bool>) {
    return {Bool};
  } else if constexpr (std::same_as<T, float>) {
    return {Float};
  } else if constexpr (std::same_as<T, std::string>) {
    return {Text};
  } else if constexpr (std::integral<T>) {
    static_assert(sizeof(T) > 1);
    return {sizeof(T) == 2 ? Int16 : sizeof(T) == 4 ? Int32 : Int64};
  } else {
    return Type::ArrayOf(TypeOf<typename T::value_type>());
  }
}

/// Neither an array nor a record.
inline bool is_base_type(const Type& type) { return type.kind < Type::Kind::Array; }

// These two give false when a value is not of its type.
bool Encode(Stream& stream, const Type& type, const engine::Value& value);
/// A record's fields, without a length before them.
bool EncodeProto(Stream& stream, const Type& type, const engine::Value& record);

engine::Value Decode(Stream& stream, const Type& type);
engine::Value DecodeProto(Stream& stream, const Type& type);
/// The tagged form. From the first field that is no base type, the stream holds pairs of a tag and a value, where tag
/// 2 stands for that field's own first field. The values become a Map, by those names, in the record's last field.
engine::Value DecodeProtoSP(Stream& stream, const Type& type);

inline std::int32_t decodeInt32(Stream& stream) { return stream.Read<std::int32_t>(); }
inline std::int64_t decodeInt64(Stream& stream) { return stream.Read<std::int64_t>(); }
inline std::string decodeString(Stream& stream) { return stream.ReadString(stream.ReadShort()); }

template <class T>
bool Encoder(Stream& stream, const T& value) {
  return Encode(stream, TypeOf<T>(), engine::ToValue(value));
}

template <class T>
T Decode(Stream& stream) {
  const engine::Value value = Decode(stream, TypeOf<T>());
  return engine::Cast<T>(value);
}

}  // namespace Net::CProto
