/*
 * Offers pack, unpack and packsize from the compat53 string library as a Lua table of their own,
 * with packsize renamed to size.
 */
#include <lua.hpp>

#include "engine/script/lua_state.h"

extern "C" int luaopen_compat53_string(lua_State* lua);

int luaopen_struct(lua_State* lua) {
  lua_pushcfunction(lua, &luaopen_compat53_string);
  lua_call(lua, 0, 1);
  lua_newtable(lua);
  for (const auto& [theirs, ours] : {std::pair{"pack", "pack"}, {"unpack", "unpack"}, {"packsize", "size"}}) {
    lua_getfield(lua, -2, theirs);
    lua_setfield(lua, -2, ours);
  }
  return 1;
}
