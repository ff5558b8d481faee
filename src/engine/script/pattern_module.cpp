#include <lua.hpp>
#include <string_view>

#include "engine/script/finalizers.h"
#include "engine/script/lua_state.h"

extern "C" int luaopen_lpeg(lua_State* lua);

namespace engine {
namespace {

// lpeg's compiler, and much of what builds a pattern, recurse over the pattern's tree, whose depth the C stack must
// hold. A pattern's size bounds its depth, so each function that makes or matches one first adds up the parts of what
// it is given, before lpeg sees any of it. A part is one node of lpeg's tree: a literal text takes two a character.
constexpr int kMostParts = 10'000;

constexpr std::string_view kBounds = R"lua(
local lpeg, meta, sizeOf, most = ...
local abs, error, floor, pairs, type = math.abs, error, math.floor, pairs, type
local isPattern = lpeg.type
local partBytes = (sizeOf(lpeg.P "aa") - sizeOf(lpeg.P "a")) / 2

-- What lpeg makes of a value where it takes a pattern. Once past `left`, the count stops, so that a grammar that
-- holds itself is counted in a bounded time.
local function parts(value, left)
  local kind = type(value)
  if kind == "string" then return 2 * #value end
  if kind == "number" then return 2 * abs(value) + 1 end
  if kind == "userdata" and isPattern(value) then return floor(sizeOf(value) / partBytes) end
  if kind ~= "table" then return 1 end
  local total = 1
  for _, rule in pairs(value) do
    if total > left then break end
    total = total + 2 + parts(rule, left - total - 2)
  end
  return total
end

local function refuse(name, total)
  if total > most then error(("lpeg.%s: a pattern may have at most %d parts"):format(name, most), 3) end
end

local function first(name, make)
  return function(pattern, ...)
    refuse(name, parts(pattern, most))
    return make(pattern, ...)
  end
end

local function both(name, make)
  return function(a, b)
    refuse(name, parts(a, most) + parts(b, most))
    return make(a, b)
  end
end

for _, name in pairs {"P", "B", "C", "Cf", "Cg", "Cs", "Ct", "Cmt", "match"} do lpeg[name] = first(name, lpeg[name]) end
for _, name in pairs {"__unm", "__len", "__div"} do meta[name] = first(name, meta[name]) end
for _, name in pairs {"__add", "__mul", "__sub"} do meta[name] = both(name, meta[name]) end
local power = meta.__pow
function meta.__pow(pattern, times)
  refuse("__pow", parts(pattern, most) * (type(times) == "number" and abs(times) + 1 or 1))
  return power(pattern, times)
end
)lua";

int SizeOf(lua_State* lua) {
  lua_pushnumber(lua, static_cast<lua_Number>(lua_objlen(lua, 1)));
  return 1;
}

}  // namespace
}  // namespace engine

int luaopen_bounded_lpeg(lua_State* lua) {
  using namespace engine;
  lua_pushcfunction(lua, &luaopen_lpeg);
  lua_call(lua, 0, 1);
  const int module = lua_gettop(lua);
  lua_getfield(lua, module, "P");
  lua_pushnumber(lua, 1);
  lua_call(lua, 1, 1);
  lua_getmetatable(lua, -1);
  lua_replace(lua, -2);
  const int metatable = lua_gettop(lua);

  luaL_loadbuffer(lua, kBounds.data(), kBounds.size(), "=[lpeg]");
  lua_pushvalue(lua, module);
  lua_pushvalue(lua, metatable);
  lua_pushcfunction(lua, &SizeOf);
  lua_pushinteger(lua, kMostParts);
  lua_call(lua, 4, 0);
  // Its finaliser frees a pattern's code; a script that sets another must not be able to raise from it.
  ShieldMetatable(lua);
  return 1;
}
