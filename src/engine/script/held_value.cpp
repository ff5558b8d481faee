/*
 * Reaches a script's value through a registry reference taken at construction. Call and the table
 * methods first ask whether the machine is still open: once it has closed, reads return empty
 * results and Set does nothing. The table methods share WithTable, which also passes over values
 * that are not tables.
 */
#include "engine/script/held_value.h"

namespace engine {

HeldValue::HeldValue(std::shared_ptr<Machine> machine, lua_State* lua, int index)
    : machine_(std::move(machine)), type_(lua_type(lua, index)), identity_(lua_topointer(lua, index)) {
  // luaL_ref pops what it stores, so a copy is pushed and the caller's stack stays as it was.
  lua_pushvalue(lua, index);
  reference_ = luaL_ref(lua, LUA_REGISTRYINDEX);
}

HeldValue::~HeldValue() {
  if (valid()) luaL_unref(machine_->thread(), LUA_REGISTRYINDEX, reference_);
}

Value HeldValue::Call(Arguments arguments) {
  if (!valid()) return {};
  Push(machine_->thread());
  return machine_->CallTop(arguments);
}

template <class Work>
void HeldValue::WithTable(Work work) const {
  if (!valid() || type_ != LUA_TTABLE) return;
  lua_State* lua = machine_->thread();
  machine_->Protected(lua, 0, [&] {
    Push(lua);
    work(lua);
  });
}

Value HeldValue::Get(const Value& key) const {
  Value value;
  WithTable([&](lua_State* lua) {
    machine_->Push(lua, key);
    lua_rawget(lua, -2);
    value = machine_->Read(lua, -1);
  });
  return value;
}

void HeldValue::Set(const Value& key, const Value& value) {
  WithTable([&](lua_State* lua) {
    machine_->Push(lua, key);
    // Testing the pushed key also catches a value that becomes nil only in Lua.
    if (lua_isnil(lua, -1) || key != key) throw ArgumentError("a table's key cannot be nil or NaN");
    machine_->Push(lua, value);
    lua_rawset(lua, -3);
  });
}

std::vector<Value> HeldValue::Items() const {
  std::vector<Value> items;
  WithTable([&](lua_State* lua) {
    // The length is read once, and a hole below it yields a nil item.
    for (int i = 1, count = static_cast<int>(lua_objlen(lua, -1)); i <= count; ++i, lua_pop(lua, 1)) {
      lua_rawgeti(lua, -1, i);
      items.push_back(machine_->Read(lua, -1));
    }
  });
  return items;
}

std::vector<std::pair<Value, Value>> HeldValue::Entries() const {
  std::vector<std::pair<Value, Value>> entries;
  WithTable([&](lua_State* lua) {
    // lua_next needs the previous key on the stack, so only the value is popped.
    for (lua_pushnil(lua); lua_next(lua, -2); lua_pop(lua, 1)) {
      entries.emplace_back(machine_->Read(lua, -2), machine_->Read(lua, -1));
    }
  });
  return entries;
}

}  // namespace engine
