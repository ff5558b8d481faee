#pragma once

#include "engine/script/machine.h"

namespace engine {

/// A script's value, anchored in the Lua registry for as long as the host holds it. Tables are read and written raw,
/// so no script code runs behind the host's back.
class HeldValue final : public ScriptValue {
 public:
  HeldValue(std::shared_ptr<Machine> machine, lua_State* lua, int index);
  ~HeldValue() override;

  bool BelongsTo(const Machine& machine) const { return machine_.get() == &machine; }
  void Push(lua_State* lua) const { lua_rawgeti(lua, LUA_REGISTRYINDEX, reference_); }

  bool valid() const override { return machine_->open(); }
  bool isFunction() const override { return type_ == LUA_TFUNCTION; }
  const void* identity() const override { return identity_; }

  Value Call(Arguments arguments) override;
  Value Get(const Value& key) const override;
  void Set(const Value& key, const Value& value) override;
  std::vector<Value> Items() const override;
  std::vector<std::pair<Value, Value>> Entries() const override;

 private:
  /// Runs `work(lua)` with the table on top of the stack, unless this is none or the state has closed.
  template <class Work>
  void WithTable(Work work) const;

  std::shared_ptr<Machine> machine_;
  int type_;
  const void* identity_;
  int reference_;
};

}  // namespace engine
