/*
 * Copies between Lua tables and protocol-buffer messages through reflection, so no generated class
 * is needed. On the way in, Fill goes through a message's fields and hands each value to StoreMap,
 * StoreList or Store, and Store calls Fill again for a nested message. On the way out, PushMessage
 * and PushItem call each other in the same manner, with PushRepeated between them for lists and
 * maps. A value being read sits on top of the Lua stack, and the functions that read it leave it
 * there.
 */
#include "engine/script/proto_tables.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/core/errors.h"
#include "engine/core/numbers.h"
#include "engine/core/parse.h"

namespace engine {
namespace {

using google::protobuf::Message;
using google::protobuf::Reflection;
using Field = google::protobuf::FieldDescriptor;

// The outermost message is at depth 0, so depth 100 still passes and 101 is refused. This also
// stops the recursion when a table holds itself in a field of a recursive type.
constexpr int kDeepestNesting = 100;

// Names the type of whatever is on top, so it must be called before anything is pushed over the
// refused value.
[[noreturn]] void Refuse(lua_State* lua, const Field& field, std::string_view expected) {
  throw ArgumentError(fmt::format("{}: expected {}, got {}", field.full_name(), expected, luaL_typename(lua, -1)));
}

// Taking the length keeps text with zero bytes inside whole. Callers make sure of a string first,
// since lua_tolstring gives null for a table and turns a number into a string in place.
std::string TopText(lua_State* lua) {
  std::size_t length = 0;
  const char* text = lua_tolstring(lua, -1, &length);
  return {text, length};
}

// Text is taken as well as numbers, so that the wide integers that PushWide writes as text can be
// read back.
template <class T>
T TopInteger(lua_State* lua, const Field& field) {
  std::optional<T> integer;
  if (lua_type(lua, -1) == LUA_TSTRING) integer = TryParse<T>(TopText(lua));
  if (lua_type(lua, -1) == LUA_TNUMBER) {
    const double number = lua_tonumber(lua, -1);
    // A number is whole if the trip through the integer type leaves it unchanged: 3.0 passes, and
    // 2.5 cannot. NaN equals nothing, so it is refused too.
    if (static_cast<double>(Truncate<T>(number)) == number) integer = Truncate<T>(number);
  }
  if (!integer) Refuse(lua, field, "a whole number in its range");
  return *integer;
}

void Expect(lua_State* lua, const Field& field, int type) {
  if (lua_type(lua, -1) != type) Refuse(lua, field, lua_typename(lua, type));
}

double TopNumber(lua_State* lua, const Field& field) {
  Expect(lua, field, LUA_TNUMBER);
  return lua_tonumber(lua, -1);
}

int TopEnumerator(lua_State* lua, const Field& field) {
  // A number is not compared with the enumeration's members here; only a name has to exist.
  if (lua_type(lua, -1) != LUA_TSTRING) return TopInteger<int>(lua, field);
  const auto* member = field.enum_type()->FindValueByName(TopText(lua));
  if (!member) Refuse(lua, field, "a member of " + field.enum_type()->full_name());
  return member->number();
}

void Fill(lua_State* lua, Message& message, int depth);

/// Sets the field to the value on top of the stack, or adds that value to a repeated field.
void Store(lua_State* lua, Message& message, const Field& field, int depth) {
  const Reflection& access = *message.GetReflection();
  // Picks the Add call for an item of a repeated field and the Set call for a single one, so each
  // case below names its type once.
  const auto put = [&](auto set, auto add, auto value) {
    (access.*(field.is_repeated() ? add : set))(&message, &field, value);
  };
  using R = Reflection;
  switch (field.cpp_type()) {
    case Field::CPPTYPE_INT32: return put(&R::SetInt32, &R::AddInt32, TopInteger<int>(lua, field));
    case Field::CPPTYPE_UINT32: return put(&R::SetUInt32, &R::AddUInt32, TopInteger<unsigned>(lua, field));
    case Field::CPPTYPE_INT64: return put(&R::SetInt64, &R::AddInt64, TopInteger<std::int64_t>(lua, field));
    case Field::CPPTYPE_UINT64: return put(&R::SetUInt64, &R::AddUInt64, TopInteger<std::uint64_t>(lua, field));
    case Field::CPPTYPE_FLOAT: return put(&R::SetFloat, &R::AddFloat, static_cast<float>(TopNumber(lua, field)));
    case Field::CPPTYPE_DOUBLE: return put(&R::SetDouble, &R::AddDouble, TopNumber(lua, field));
    case Field::CPPTYPE_ENUM: return put(&R::SetEnumValue, &R::AddEnumValue, TopEnumerator(lua, field));
    case Field::CPPTYPE_BOOL:
      Expect(lua, field, LUA_TBOOLEAN);
      return put(&R::SetBool, &R::AddBool, lua_toboolean(lua, -1) != 0);
    // Expect comes first, so a number is refused and not turned into text.
    case Field::CPPTYPE_STRING: Expect(lua, field, LUA_TSTRING); return put(&R::SetString, &R::AddString, TopText(lua));
    // Adding or fetching the nested message makes it present, even when its table is empty.
    case Field::CPPTYPE_MESSAGE:
      Expect(lua, field, LUA_TTABLE);
      return Fill(
          lua, *(field.is_repeated() ? access.AddMessage(&message, &field) : access.MutableMessage(&message, &field)),
          depth + 1);
  }
}

// Reads items 1 up to the table's length and ignores other keys. A nil within that length fits no
// field type, so it raises an error and does not shorten the list.
void StoreList(lua_State* lua, Message& message, const Field& field, int depth) {
  for (int i = 1, count = static_cast<int>(lua_objlen(lua, -1)); i <= count; ++i, lua_pop(lua, 1)) {
    lua_rawgeti(lua, -1, i);
    Store(lua, message, field, depth);
  }
}

void StoreMap(lua_State* lua, Message& message, const Field& field, int depth) {
  // lua_next leaves the value above its key. The value is stored and popped first, which puts the
  // key on top, both for the second Store and for the next step of lua_next.
  for (lua_pushnil(lua); lua_next(lua, -2);) {
    Message& entry = *message.GetReflection()->AddMessage(&message, &field);
    Store(lua, entry, *field.message_type()->map_value(), depth);
    lua_pop(lua, 1);
    Store(lua, entry, *field.message_type()->map_key(), depth);
  }
}

void Fill(lua_State* lua, Message& message, int depth) {
  const auto& type = *message.GetDescriptor();
  // Stack room is asked for at each level, because a level keeps its table and current field on
  // the stack until the nested call returns.
  if (depth > kDeepestNesting || !lua_checkstack(lua, LUA_MINSTACK)) {
    throw ArgumentError(type.full_name() + ": the table is nested too deeply");
  }
  // Follows the descriptor and not the table, so a key that names no field is passed over without
  // an error.
  for (int i = 0; i < type.field_count(); ++i, lua_pop(lua, 1)) {
    const Field& field = *type.field(i);
    lua_getfield(lua, -1, field.name().c_str());
    // The pop in the loop's header still runs after this, so the stack stays level and the field
    // stays unset.
    if (lua_isnil(lua, -1)) continue;
    if (field.is_repeated()) Expect(lua, field, LUA_TTABLE);
    (field.is_map() ? StoreMap : field.is_repeated() ? StoreList : Store)(lua, message, field, depth);
  }
}

template <class T>
void PushWide(lua_State* lua, T integer) {
  // Below 2 to the power of 53 each whole number has a double of its own. The limit itself is left
  // out because 9007199254740993 rounds to 9007199254740992, so both go out as text.
  constexpr double kExact = 1LL << 53;
  if (std::abs(static_cast<double>(integer)) < kExact) return lua_pushnumber(lua, static_cast<double>(integer));
  lua_pushstring(lua, std::to_string(integer).c_str());
}

/// Pushes the field's value, or its item at `index` when it is repeated.
void PushItem(lua_State* lua, const Message& message, const Field& field, int index = 0) {
  const Reflection& access = *message.GetReflection();
  const auto get = [&](auto single, auto repeated) {
    return field.is_repeated() ? (access.*repeated)(message, &field, index) : (access.*single)(message, &field);
  };
  using R = Reflection;
  switch (field.cpp_type()) {
    case Field::CPPTYPE_INT32: return lua_pushnumber(lua, get(&R::GetInt32, &R::GetRepeatedInt32));
    case Field::CPPTYPE_UINT32: return lua_pushnumber(lua, get(&R::GetUInt32, &R::GetRepeatedUInt32));
    case Field::CPPTYPE_INT64: return PushWide(lua, get(&R::GetInt64, &R::GetRepeatedInt64));
    case Field::CPPTYPE_UINT64: return PushWide(lua, get(&R::GetUInt64, &R::GetRepeatedUInt64));
    case Field::CPPTYPE_FLOAT: return lua_pushnumber(lua, get(&R::GetFloat, &R::GetRepeatedFloat));
    case Field::CPPTYPE_DOUBLE: return lua_pushnumber(lua, get(&R::GetDouble, &R::GetRepeatedDouble));
    case Field::CPPTYPE_ENUM: return lua_pushnumber(lua, get(&R::GetEnumValue, &R::GetRepeatedEnumValue));
    case Field::CPPTYPE_BOOL: return lua_pushboolean(lua, get(&R::GetBool, &R::GetRepeatedBool));
    case Field::CPPTYPE_STRING: {
      // Kept in a local so that the bytes live until Lua has copied them.
      const std::string text = get(&R::GetString, &R::GetRepeatedString);
      return lua_pushlstring(lua, text.data(), text.size());
    }
    case Field::CPPTYPE_MESSAGE:
      return PushMessage(lua, field.is_repeated() ? access.GetRepeatedMessage(message, &field, index)
                                                  : access.GetMessage(message, &field));
  }
}

void PushRepeated(lua_State* lua, const Message& message, const Field& field) {
  const Reflection& access = *message.GetReflection();
  lua_newtable(lua);
  // Each pass leaves a key and a value above the table, as lua_rawset needs. A list's item 0 goes
  // to key 1, since Lua counts from 1.
  for (int i = 0; i < access.FieldSize(message, &field); ++i) {
    if (field.is_map()) {
      const Message& entry = access.GetRepeatedMessage(message, &field, i);
      PushItem(lua, entry, *field.message_type()->map_key());
      PushItem(lua, entry, *field.message_type()->map_value());
    } else {
      lua_pushinteger(lua, i + 1);
      PushItem(lua, message, field, i);
    }
    lua_rawset(lua, -3);
  }
}

}  // namespace

void TableToMessage(lua_State* lua, Message& message) { Fill(lua, message, 0); }

void PushMessage(lua_State* lua, const Message& message) {
  luaL_checkstack(lua, LUA_MINSTACK, "the message is nested too deeply");
  const auto& type = *message.GetDescriptor();
  lua_createtable(lua, 0, type.field_count());
  for (int i = 0; i < type.field_count(); ++i) {
    const Field& field = *type.field(i);
    // Repeated fields have no presence, so an empty one gives an empty table. A plain proto3 field
    // has none either and gives its zero value.
    const bool absent = field.has_presence() && !message.GetReflection()->HasField(message, &field);
    // Only a default written in the schema is pushed for an absent field. A message field cannot
    // have one, so an absent one is skipped, which also keeps a recursive type from being expanded
    // without end.
    if (absent && !field.has_default_value()) continue;
    field.is_repeated() ? PushRepeated(lua, message, field) : PushItem(lua, message, field);
    lua_setfield(lua, -2, field.name().c_str());
  }
}

}  // namespace engine
