/*
 * Translates between script values and bytes by walking a Type tree. Numbers and booleans are
 * written directly, while texts, arrays and records are built in a stream of their own so that
 * their length is known before they are copied out. Decoding cuts the same length off into a
 * separate stream, whose end marks the end of the content. Encode and Decode call themselves
 * through the nested types.
 */
#include "shell/net/record_codec.h"

#include <algorithm>
#include <limits>

#include "engine/core/ordered_map.h"

namespace Net::CProto {
namespace {

using engine::Value;
using Kind = Type::Kind;
using Fields = engine::OrderedMap<std::string, Value>;

template <class T>
bool EncodeAs(Stream& stream, const Value& value) {
  if (!engine::Convert<T>::Accepts(value)) return false;
  stream.Write(engine::Convert<T>::From(value));
  return true;
}

// A text must be present, but a nil array or record passes with no content and so gets length 0.
bool EncodeContent(Stream& content, const Type& type, const Value& value) {
  if (type.kind == Kind::Text) {
    if (value.kind() != Value::Kind::Text) return false;
    content.WriteString(value.text());
    return true;
  }
  if (value.isNil()) return true;
  if (type.kind == Kind::Record) return EncodeProto(content, type, value);
  const auto encode = [&](const Value& element) { return Encode(content, engine::At(type.members, 0), element); };
  return value.kind() == Value::Kind::List && std::ranges::all_of(value.items(), encode);
}

bool EncodeWithLength(Stream& stream, const Type& type, const Value& value) {
  Stream content;
  if (!EncodeContent(content, type, value)) return false;
  const std::string bytes = content.ToBytes()->data;
  // Without this check the cast below would wrap: 32,768 bytes would be announced as -32,768.
  if (std::ssize(bytes) > std::numeric_limits<std::int16_t>::max()) throw engine::RangeError("the content is too long");
  stream.WriteShort(static_cast<std::int16_t>(bytes.size()));
  stream.WriteString(bytes);
  return true;
}

// No element count is stored, so an array is read until its content ends: three 16-bit numbers are
// a length of 6. Length 0 gives nil for a record but an empty list for an array, so a nil array
// does not come back as nil.
Value DecodeWithLength(Stream& stream, const Type& type) {
  Stream content(stream.ReadByteArray(stream.ReadShort()));
  if (type.kind == Kind::Record) return content.IsEnd() ? Value() : DecodeProto(content, type);
  std::vector<Value> elements;
  while (!content.IsEnd()) elements.push_back(Decode(content, engine::At(type.members, 0)));
  return elements;
}

Value DecodeTagged(Stream& stream, const Type& choices) {
  constexpr int kFirstTag = 2;
  Fields values;
  while (!stream.IsEnd()) {
    // Tag 2 selects member 0 and tag 3 member 1. A tag that occurs twice keeps its later value.
    const Type& field = engine::At(choices.members, stream.ReadByte() - kFirstTag);
    values[field.name] = Decode(stream, field);
  }
  return engine::ToValue(values);
}

}  // namespace

bool Encode(Stream& stream, const Type& type, const Value& value) {
  switch (type.kind) {
    case Kind::Bool: return EncodeAs<bool>(stream, value);
    case Kind::Int16: return EncodeAs<std::int16_t>(stream, value);
    case Kind::Int32: return EncodeAs<std::int32_t>(stream, value);
    case Kind::Int64: return EncodeAs<std::int64_t>(stream, value);
    case Kind::Float: return EncodeAs<float>(stream, value);
    default: return EncodeWithLength(stream, type, value);
  }
}

// Walks the type's members, not the record's, so the type sets the byte order and surplus entries
// in the record are ignored. On false, the fields before the bad one are already in the stream.
bool EncodeProto(Stream& stream, const Type& type, const Value& record) {
  if (!engine::Convert<Fields>::Accepts(record)) return false;
  Fields fields = engine::Convert<Fields>::From(record);
  return std::ranges::all_of(type.members,
                             [&](const Type& field) { return Encode(stream, field, fields[field.name]); });
}

Value Decode(Stream& stream, const Type& type) {
  switch (type.kind) {
    case Kind::Bool: return stream.ReadByte() > 0;
    case Kind::Int16: return stream.ReadShort();
    case Kind::Int32: return decodeInt32(stream);
    case Kind::Int64: return decodeInt64(stream);
    case Kind::Float: return stream.ReadFloat();
    // Text has its own case here, unlike in Encode, because decodeString reads the length itself.
    case Kind::Text: return decodeString(stream);
    default: return DecodeWithLength(stream, type);
  }
}

Value DecodeProto(Stream& stream, const Type& type) {
  Fields fields;
  for (const Type& field : type.members) fields[field.name] = Decode(stream, field);
  return engine::ToValue(fields);
}

Value DecodeProtoSP(Stream& stream, const Type& type) {
  Fields fields;
  for (const Type& field : type.members) {
    if (!is_base_type(field)) {
      // DecodeTagged reads to the end of the stream, so nothing can follow and the loop stops.
      // With members id, choices and result, id is read plainly and the pairs described by choices
      // land under result.
      fields[type.members.back().name] = DecodeTagged(stream, field);
      break;
    }
    fields[field.name] = Decode(stream, field);
  }
  return engine::ToValue(fields);
}

}  // namespace Net::CProto
