/*
 * Wraps the finalisers that scripts set in Lua functions that log an error instead of raising it.
 * GuardFinalizers runs the chunk below, which replaces several library functions and leaves its
 * `shield` function in the registry under kShieldKey. ShieldMetatable fetches that function for
 * the host's own metatables, so GuardFinalizers has to run first.
 */
#include "engine/script/finalizers.h"

#include <string_view>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr const char* kShieldKey = "engine.shield";

constexpr std::string_view kGuards = R"lua(
local report, registry, shieldKey = ...
local error, getmetatable, rawget, rawset, setmetatable, tostring, type, xpcall =
  error, getmetatable, rawget, rawset, setmetatable, tostring, type, xpcall
local traceback, getRaw, setRaw = debug.traceback, debug.getmetatable, debug.setmetatable
local ffi = require "ffi"
local original = setmetatable({}, {__mode = "k"})

local function describe(problem)
  return traceback(type(problem) == "string" and problem or "a " .. type(problem) .. " was raised as an error", 2)
end

local function guard(finalizer)
  if finalizer == nil or original[finalizer] then return finalizer end
  local function guarded(...)
    local ok, problem = xpcall(finalizer, describe, ...)
    if not ok then report("A finaliser failed: " .. tostring(problem)) end
  end
  original[guarded] = finalizer
  return guarded
end

local function shield(real)
  if type(real) ~= "table" or rawget(real, "__metatable") ~= nil then return end
  rawset(real, "__gc", guard(rawget(real, "__gc")))
  rawset(real, "__metatable", setmetatable({}, {
    __index = function(_, key)
      local value = rawget(real, key)
      return key == "__gc" and original[value] or value
    end,
    __newindex = function(_, key, value) rawset(real, key, key == "__gc" and guard(value) or value) end,
  }))
end
registry[shieldKey] = shield

local makeProxy = newproxy
function newproxy(base)
  local proxy = makeProxy(base)
  if base == true then shield(getRaw(proxy)) end
  return proxy
end

local gc, metatype = ffi.gc, ffi.metatype
function ffi.gc(cdata, finalizer) return gc(cdata, type(finalizer) == "function" and guard(finalizer) or finalizer) end
function ffi.metatype(ctype, metatable)
  if type(metatable) == "table" then rawset(metatable, "__gc", guard(rawget(metatable, "__gc"))) end
  return metatype(ctype, metatable)
end

-- Through these, a script could set a finaliser that no guard sees.
function debug.getmetatable(value)
  if type(value) == "userdata" then return getmetatable(value) end
  return getRaw(value)
end
function debug.setmetatable(value, metatable)
  if type(value) == "userdata" then error("debug.setmetatable: a userdata keeps its own metatable", 2) end
  return setRaw(value, metatable)
end

-- And through these it could write over what the host keeps for itself.
local getinfo, setupvalue = debug.getinfo, debug.setupvalue
function debug.setupvalue(f, index, value)
  if type(f) == "function" and getinfo(f, "S").what == "C" then
    error("debug.setupvalue: a host function keeps its own upvalues", 2)
  end
  return setupvalue(f, index, value)
end
function debug.getregistry() error("debug.getregistry: the registry is the host's", 2) end

shield(getRaw(io.stdout))
)lua";

/// Logs the error of a finaliser, which the guard has given its traceback.
int Report(lua_State* lua) {
  std::size_t length = 0;
  // The length is taken along because a Lua string may contain zero bytes. The pointer is null for
  // a value that is neither a string nor a number.
  const char* text = lua_tolstring(lua, 1, &length);
  try {
    WriteLog(LogKind::Exception, std::string_view(text ? text : "", text ? length : 0));
  } catch (const std::exception&) {
    // A finaliser must not raise, not even for a log that fails.
  }
  return 0;
}

}  // namespace

void GuardFinalizers(lua_State* lua) {
  luaL_loadbuffer(lua, kGuards.data(), kGuards.size(), "=[finalizers]");
  // The three pushed values reach the chunk as its `...`, in the order report, registry,
  // shieldKey.
  lua_pushcfunction(lua, &Report);
  lua_pushvalue(lua, LUA_REGISTRYINDEX);
  lua_pushstring(lua, kShieldKey);
  lua_call(lua, 3, 0);
}

void ShieldMetatable(lua_State* lua) {
  lua_getfield(lua, LUA_REGISTRYINDEX, kShieldKey);
  // The function must lie below its argument, so it is moved under the metatable; the call then
  // pops both.
  lua_insert(lua, -2);
  lua_call(lua, 1, 0);
}

}  // namespace engine
