#pragma once

#include "engine/script/machine.h"

// The Lua tables that stand for described types.
namespace engine {

/// Pushes the metatable of the instances of `type`.
void PushNewMetatable(Machine& machine, lua_State* lua, const TypeInfo& type);

/// Makes the table of the class's methods and statics, at its name among the globals.
void BindClass(Machine& machine, lua_State* lua, const TypeInfo& type);

}  // namespace engine
