/*
 * Builds the metatables through which Lua scripts reach described C++ types, one for a type's
 * instances and one for its class table. MetatableBuilder sorts methods, properties and constants
 * into Lua tables and hands them to the function that kLookup returns, which adds __index and
 * __newindex and gives back the metatable. PushNewMetatable leaves an instance metatable on the
 * stack, while BindClass sets the other kind on a table at the class's dotted name. The lookup
 * function is made once for a Lua state and kept in its registry.
 */
#include "engine/script/type_tables.h"

#include "engine/core/text.h"

namespace engine {
namespace {

// Members are looked up in Lua, where the compiler can lift the lookup out of a loop. Each call of a getter or a
// setter is a tail call, so that an error points at the script's own line.
constexpr std::string_view kLookup = R"lua(
local error, next, rawget, setmetatable, tostring = error, next, rawget, setmetatable, tostring
local ffi = require "ffi"
local cast, floats = ffi.cast, ffi.typeof "const float*"

return function(name, members)
  local fixed, getters, setters = members.fixed, members.getters, members.setters
  local staticGetters, staticSetters, operators = members.staticGetters, members.staticSetters, members.operators
  local slots, getOther, setOther = members.slots, operators.__index, operators.__newindex

  local function refuse(key, problem) error(name .. "." .. tostring(key) .. ": " .. problem, 3) end

  if next(getters) == nil and next(slots) == nil and not getOther then
    -- Without a getter that needs the instance, methods are found in a plain table, with no call at all.
    operators.__index = setmetatable(fixed, {__index = function(_, key)
      local get = staticGetters[key]
      if get then return get() end
      refuse(key, "no such member")
    end})
  elseif next(slots) ~= nil then
    -- A struct's own fields come first, read straight from its memory.
    function operators.__index(self, key)
      local slot = slots[key]
      if slot then return cast(floats, self)[slot] end
      local member = fixed[key]
      if member ~= nil then return member end
      local get = getters[key]
      if get then return get(self) end
      get = staticGetters[key]
      if get then return get() end
      if getOther then return getOther(self, key) end
      refuse(key, "no such member")
    end
  else
    -- The same lookup without the fields, kept apart so that a class's reads pay for no field test.
    function operators.__index(self, key)
      local member = fixed[key]
      if member ~= nil then return member end
      local get = getters[key]
      if get then return get(self) end
      get = staticGetters[key]
      if get then return get() end
      if getOther then return getOther(self, key) end
      refuse(key, "no such member")
    end
  end

  function operators.__newindex(self, key, value)
    local set = setters[key]
    if set then return set(self, value) end
    set = staticSetters[key]
    if set then return set(value) end
    if setOther then return setOther(self, key, value) end
    refuse(key, rawget(fixed, key) == nil and "no such member" or "cannot be written")
  end

  if members.isClass then
    function operators.__call(self, ...) return self.New(...) end
  end
  operators.__metatable = name
  return operators
end
)lua";

// Leaves exactly one value on the stack, the function that finishes a metatable, whether it was
// found in the registry or has just been made.
void PushLookupMaker(lua_State* lua) {
  constexpr const char* kKey = "engine.lookup";
  lua_getfield(lua, LUA_REGISTRYINDEX, kKey);
  if (!lua_isnil(lua, -1)) return;
  lua_pop(lua, 1);
  // The equals sign makes Lua show the chunk's name as it stands, [binding], in its messages.
  luaL_loadbuffer(lua, kLookup.data(), kLookup.size(), "=[binding]");
  lua_call(lua, 0, 1);
  lua_pushvalue(lua, -1);
  lua_setfield(lua, LUA_REGISTRYINDEX, kKey);
}

/// Which float of the struct the property is, if it is a plain one, found by reading it from a numbered specimen.
/// Scripts read such a field straight from memory, since `v.x` is the commonest thing that they do.
std::optional<int> FloatIndex(const TypeInfo& type, const PropertyInfo& property) {
  // The floats all differ, so the one that comes back tells its own place: a getter that returns
  // 0.37 read index 2. A result that matches none of them leaves the property to its getter.
  constexpr float kSpecimen[Value::kStructSize / sizeof(float)] = {0.11f, 0.23f, 0.37f, 0.41f,
                                                                   0.53f, 0.67f, 0.71f, 0.83f};
  if (property.set.functions.empty()) return std::nullopt;
  const Value specimen(&type, kSpecimen, type.size);
  // This runs the getter while the metatable is being built, on a made-up value, so a struct's
  // getter must be able to bear that.
  const Value read = property.get.Call({&specimen, 1});
  for (std::size_t i = 0; read.kind() == Value::Kind::Float && i < type.size / sizeof(float); ++i) {
    if (read == kSpecimen[i]) return i;
  }
  return std::nullopt;
}

/// Sorts a type's members into the tables that the lookup takes, and leaves the finished metatable on the stack.
class MetatableBuilder {
 public:
  MetatableBuilder(Machine& machine, lua_State* lua, const TypeInfo& type, bool isClass)
      : machine_(machine), lua_(lua), type_(type), isClass_(isClass) {
    // The function, the name and the member table are pushed in the order that the final lua_call
    // takes them. Whatever runs in between must leave the stack as it found it.
    PushLookupMaker(lua);
    lua_pushstring(lua, type.name.c_str());
    lua_newtable(lua);
    // An absolute index, which stays right while Store and the binding calls push values above the
    // table.
    members_ = lua_gettop(lua);
    for (const char* table : {"fixed", "slots", "getters", "setters", "staticGetters", "staticSetters", "operators"}) {
      lua_newtable(lua);
      lua_setfield(lua, members_, table);
    }
    lua_pushboolean(lua, isClass);
    lua_setfield(lua, members_, "isClass");

    AddMembersOf(type);
    if (!isClass) AddInstanceOperators();
    // The lookup picks its form from what the tables hold at this moment, so the members must all
    // be in place. A class table has no getters, slots or __index of its own, so it takes the form
    // whose __index is a plain table.
    lua_call(lua, 2, 1);
  }

 private:
  /// Pops a value into one of the tables.
  void Store(const char* table, const std::string& key) {
    // The table is slipped in under the value, because lua_setfield takes the value from the top.
    // A key stored twice keeps the later value.
    lua_getfield(lua_, members_, table);
    lua_insert(lua_, -2);
    lua_setfield(lua_, -2, key.c_str());
    lua_pop(lua_, 1);
  }

  void Bind(const char* table, const std::string& key, const Overloads& overloads, lua_CFunction function) {
    machine_.PushBound(lua_, overloads, function);
    Store(table, key);
  }

  // The base goes first, so that a property or constant of the same name in a derived type
  // replaces the inherited one.
  void AddMembersOf(const TypeInfo& level) {
    if (level.base) AddMembersOf(*level.base);
    for (const MethodInfo& method : level.methods) {
      // A method is added only if the type's own search for its name ends at this very one, so an
      // overridden method of a base is passed over.
      if (method.forScripts && type_.FindMethod(method.name) == &method) AddMethod(method);
    }
    for (const PropertyInfo& property : level.properties) AddProperty(property);
    for (const auto& [name, value] : level.constants) {
      machine_.Push(lua_, value);
      Store("fixed", name);
    }
  }

  void AddMethod(const MethodInfo& method) {
    // Names with two leading underscores are operators. They belong to instances, so a class table
    // goes without them.
    if (!method.name.starts_with("__")) return Bind("fixed", method.name, method.overloads, &Machine::CallMethod);
    // Lua passes a second argument to the handlers of unary operators too, so these two have a
    // calling function of their own.
    const bool unary = method.name == "__unm" || method.name == "__len";
    if (!isClass_) Bind("operators", method.name, method.overloads, unary ? &Machine::CallUnary : &Machine::CallMethod);
  }

  void AddProperty(const PropertyInfo& property) {
    // Statics go into both kinds of metatable, so a script can reach them through an instance as
    // well as through the class.
    if (property.isStatic) {
      Bind("staticGetters", property.name, property.get, &Machine::CallMethod);
      Bind("staticSetters", property.name, property.set, &Machine::CallMethod);
    } else if (!isClass_) {
      const bool byCopy = type_.kind == TypeInfo::Kind::Struct;
      Bind("getters", property.name, property.get, &Machine::CallMethod);
      Bind("setters", property.name, property.set, byCopy ? &Machine::SetStructField : &Machine::CallMethod);
      if (const auto index = byCopy ? FloatIndex(type_, property) : std::nullopt) {
        // Counted in floats from the start of the userdata, as the lookup reads it through a float
        // pointer. If the struct began 8 bytes in, its second float would be slot 8 / 4 + 1 = 3.
        // Only reads use the slot; writes still go through the setter.
        lua_pushinteger(lua_, Machine::kStructOffset / sizeof(float) + *index);
        Store("slots", property.name);
      }
    }
  }

  void AddInstanceOperators() {
    // The closure keeps this bare address, so the machine has to live as long as the metatable is
    // in use.
    lua_pushlightuserdata(lua_, &machine_);
    lua_pushcclosure(lua_, &Machine::ToString, 1);
    Store("operators", "__tostring");
    // A struct's values lie inside the userdata and are freed with it, so no __gc is set.
    if (type_.kind == TypeInfo::Kind::Struct) return;
    lua_pushcfunction(lua_, &Machine::Collect);
    Store("operators", "__gc");
  }

  Machine& machine_;
  lua_State* lua_;
  const TypeInfo& type_;
  bool isClass_;
  int members_ = 0;
};

/// Pushes the table at a dotted name, making those on the way. A class can be a namespace too.
void PushNamespace(lua_State* lua, const std::string& name) {
  lua_pushvalue(lua, LUA_GLOBALSINDEX);
  for (const std::string& step : Split(name, ".")) {
    lua_pushstring(lua, step.c_str());
    // Raw access goes round the metatables. A class table that is already bound would otherwise
    // raise an error for a missing step instead of giving nil.
    lua_rawget(lua, -2);
    // A step that holds anything but a table is replaced by a new one.
    if (!lua_istable(lua, -1)) {
      lua_pop(lua, 1);
      lua_newtable(lua);
      lua_pushstring(lua, step.c_str());
      lua_pushvalue(lua, -2);
      lua_rawset(lua, -4);
    }
    // Drops the parent, so just one table is on the stack after each step. For Engine.Tween that
    // is first Engine, then Tween.
    lua_remove(lua, -2);
  }
}

}  // namespace

void PushNewMetatable(Machine& machine, lua_State* lua, const TypeInfo& type) {
  MetatableBuilder(machine, lua, type, false);
}

void BindClass(Machine& machine, lua_State* lua, const TypeInfo& type) {
  // The table may exist already, made on the way to a longer name, and then it keeps what it
  // holds.
  PushNamespace(lua, type.name);
  MetatableBuilder(machine, lua, type, true);
  lua_setmetatable(lua, -2);
  lua_pop(lua, 1);
}

}  // namespace engine
