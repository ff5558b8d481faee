#include "engine/script/call_bounds.h"

namespace engine {
namespace {

/// Its upvalues are the library's function and the count of its calls that have not returned.
int CallBounded(lua_State* lua) {
  int& open = *static_cast<int*>(lua_touserdata(lua, lua_upvalueindex(2)));
  if (open >= kMostNestedReplacements) {
    return luaL_error(lua, "string.gsub: more than %d calls within each other", kMostNestedReplacements);
  }
  // A Lua error unwinds this frame too, and so counts the call out.
  struct Leave {
    int& open;
    ~Leave() { --open; }
  } leave{++open};
  lua_pushvalue(lua, lua_upvalueindex(1));
  lua_insert(lua, 1);
  lua_call(lua, lua_gettop(lua) - 1, LUA_MULTRET);
  return lua_gettop(lua);
}

}  // namespace

void BoundNestedReplacements(lua_State* lua) {
  lua_getglobal(lua, "string");
  lua_getfield(lua, -1, "gsub");
  *static_cast<int*>(lua_newuserdata(lua, sizeof(int))) = 0;
  lua_pushcclosure(lua, &CallBounded, 2);
  lua_setfield(lua, -2, "gsub");
  lua_pop(lua, 1);
}

}  // namespace engine
