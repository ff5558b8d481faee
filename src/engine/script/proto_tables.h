#pragma once

#include <google/protobuf/message.h>

#include <lua.hpp>

// Protocol-buffer messages as Lua tables. A repeated field is a list and a map a table. Enumerations are numbers,
// and their names are accepted too. A 64-bit integer that a Lua number cannot hold exactly is its decimal text.
namespace engine {

/// Fills `message` from the table on top of the stack. Throws an ArgumentError that names the field.
void TableToMessage(lua_State* lua, google::protobuf::Message& message);

/// Pushes a table with every field. An absent one has its default, or is nil where absence can be told.
void PushMessage(lua_State* lua, const google::protobuf::Message& message);

}  // namespace engine
