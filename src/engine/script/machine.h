#pragma once

#include <array>
#include <deque>
#include <lua.hpp>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/call_stack.h"
#include "engine/core/type_info.h"
#include "engine/script/lua_state.h"

namespace engine {

class EventView;
class Machine;

/// What a bound C function needs to know, behind one upvalue.
struct Binding {
  Machine* machine;
  const Overloads* overloads;
  const Function* plain;    ///< The only overload, when it has a quicker way in.
  bool givesResult;         ///< False when every overload returns void, which then gives no result at all.
  int resultMetatable = 0;  ///< Of the struct that the quicker way gives, once it has given one.
};

/// The inside of a LuaState: it moves Values on and off the Lua stack and makes the calls in both directions. Handles
/// to script values share it, so it outlives the Lua state that it closes.
class Machine : public std::enable_shared_from_this<Machine> {
 public:
  /// Where a struct's own bytes begin inside its userdata.
  static constexpr std::size_t kStructOffset = 2 * sizeof(void*);

  Machine();
  ~Machine();

  bool open() const { return open_; }
  /// The coroutine that is running, or the main thread.
  lua_State* thread() const { return thread_; }
  /// Closes the state, or has the outermost call close it on its way out.
  void Close();

  /// Gives the number of values pushed, which is 1 for all but Results.
  int Push(lua_State* lua, const Value& value);
  Value Read(lua_State* lua, int index);

  /// Pops a function, calls it with `arguments` and gives its first result. Throws a ScriptError.
  Value CallTop(Arguments arguments);
  /// Runs `work()` in protected mode, taking the `arguments` values on top of the stack along, where it finds them
  /// from index 1. LuaJIT raises a finaliser's error out of whichever allocation ran the collection, so the host
  /// touches a Lua stack only through here, or inside a call from Lua: such an error, and whatever `work` throws,
  /// comes out as an exception, and the stack is as it was below the arguments. A `work` that gives a number leaves
  /// that many values from the top of its stack in their place.
  template <class Work>
  void Protected(lua_State* lua, int arguments, Work&& work) const {
    RunProtected(lua, arguments, &work, [](void* data) {
      auto& run = *static_cast<std::remove_reference_t<Work>*>(data);
      if constexpr (std::is_void_v<decltype(run())>) {
        run();
        return 0;
      } else {
        return static_cast<int>(run());
      }
    });
  }

  /// The scripts' call stack; empty when no script is running.
  std::string Traceback() const;
  /// The same, frame by frame, starting with the host function that is running.
  std::vector<StackFrame> Frames() const;

  /// Pushes a C function whose upvalue is a Binding of `overloads`.
  void PushBound(lua_State* lua, const Overloads& overloads, lua_CFunction function);

  // The C functions that stand for described members.
  static int CallMethod(lua_State* lua);
  /// For "__unm" and "__len", which Lua hands a second operand.
  static int CallUnary(lua_State* lua);
  /// Stores the changed struct that a struct's setter gives.
  static int SetStructField(lua_State* lua);
  static int ToString(lua_State* lua);
  static int Collect(lua_State* lua);

  LuaState::FileReader fileReader;

 private:
  void RunProtected(lua_State* lua, int arguments, void* data, int (*run)(void*)) const;
  static int RunWork(lua_State* lua);

  template <class Work>
  int Serve(lua_State* lua, const std::string& member, Work work);
  Value CallWithStack(lua_State* lua, const Overloads& overloads);
  /// Gives the number of results, or -1 when the arguments do not fit `function` exactly.
  int CallPlain(lua_State* lua, Binding& binding);
  static int CallHostFunction(lua_State* lua);

  void PushStruct(lua_State* lua, const TypeInfo& type, const void* bytes);
  /// Pushes a struct of `type`, whose metatable is at `metatable` in the registry, and gives the place of its bytes,
  /// which the caller fills.
  void* NewStruct(lua_State* lua, const TypeInfo& type, int metatable);
  /// The registry's reference to the metatable of the instances of `type`.
  int MetatableOf(lua_State* lua, const TypeInfo& type);
  /// Pushes the table of boxes `table` and, when it has one under `key`, that box too.
  bool FindBox(lua_State* lua, int table, void* key);
  /// Gives the new box on top of the stack its class and keeps it under `key` in the table below it.
  void KeepBox(lua_State* lua, void* key, const TypeInfo& type);
  void PushObject(lua_State* lua, Object& object);
  /// A view of the event at `field`: each read of an event makes a new view, but one field is one Lua value.
  void PushEvent(lua_State* lua, EventView& view, const void* field);
  /// An object that has been destroyed: a userdata of its class that tests dead.
  void PushDead(lua_State* lua, const Value& value);
  void PushTable(lua_State* lua, const Value& value);
  void PushHeld(lua_State* lua, const std::shared_ptr<ScriptValue>& held);
  void SetMetatable(lua_State* lua, const TypeInfo& type);
  Value ReadOther(lua_State* lua, int index, int type);

  lua_State* main_;
  lua_State* thread_;
  bool open_ = true;
  int depth_ = 0;    ///< Calls into Lua that have not returned.
  int objects_ = 0;  ///< The weak table that gives each host object one Lua value.
  /// The same for event fields. Their keys are places inside objects, which may be given out again once an owner is
  /// freed, so they stay apart from the objects' lifetimes.
  int events_ = 0;
  // Made with the state, so that entering protected mode needs no allocation.
  int traceback_ = 0, runWork_ = 0;
  std::unordered_map<const TypeInfo*, int> metatables_;
  std::deque<Binding> bindings_;
  /// The metatables used last, by a hash of their type, in front of the map: struct values are pushed very often.
  std::array<std::pair<const TypeInfo*, int>, 32> recentMetatables_{};
};

}  // namespace engine
