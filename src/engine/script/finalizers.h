#pragma once

#include <lua.hpp>

// LuaJIT raises a finaliser's error out of whichever allocation ran the collection, and when that is the exit of a
// compiled loop it cannot unwind at all. So no finaliser that a script can set may raise: each one runs under a guard
// that logs its error, with its traceback, as an error line.
namespace engine {

/// Guards the finalisers of `newproxy`, `ffi.gc` and `ffi.metatype`, and keeps `debug` from reaching a userdata's
/// metatable, the upvalues of a C function and the registry. Call once, before any script runs.
void GuardFinalizers(lua_State* lua);

/// Guards the `__gc` of the metatable on top of the stack, now and whenever a script writes it: the scripts see a
/// stand-in that reads and writes it, as `getmetatable` gives for a proxy. Pops the metatable.
void ShieldMetatable(lua_State* lua);

}  // namespace engine
