#include "engine/script/machine.h"

#include <algorithm>
#include <array>
#include <exception>

#include "engine/core/format.h"
#include "engine/core/scope_exit.h"
#include "engine/core/views.h"
#include "engine/script/call_bounds.h"
#include "engine/script/finalizers.h"
#include "engine/script/held_value.h"
#include "engine/script/type_tables.h"

namespace engine {
namespace {

// LuaJIT does not watch the C stack, which every round trip between Lua and the host deepens.
constexpr int kDeepestCall = 100;

/// The start of each of our userdata. The mark's address tells them from each other and from a module's own.
struct Box {
  const char* mark;
  const TypeInfo* type;
};

struct ObjectBox : Box {
  static constexpr char kMark = 'o';
  Ref<Object> object;
  std::shared_ptr<Object> owner;
};

/// The struct's bytes follow.
struct StructBox : Box {
  static constexpr char kMark = 's';
  void* bytes() { return this + 1; }
};

static_assert(sizeof(StructBox) == Machine::kStructOffset);

/// Null for anything but a userdata of ours. Light userdata have no length.
Box* ToBox(lua_State* lua, int index) {
  void* data = lua_touserdata(lua, index);
  return data && lua_objlen(lua, index) >= sizeof(Box) ? static_cast<Box*>(data) : nullptr;
}

/// The object at `index` if it lives and is a `type`; otherwise null.
Object* ObjectAt(lua_State* lua, int index, const TypeInfo* type) {
  Box* box = ToBox(lua, index);
  Object* object = box && box->mark == &ObjectBox::kMark ? static_cast<ObjectBox*>(box)->object.get() : nullptr;
  return object && type && object->typeInfo().IsA(type) ? object : nullptr;
}

/// Keeps a host function alive inside the Lua closure that stands for it.
struct HostFunction : Object {
  std::shared_ptr<ScriptValue> function;
};

Binding& BindingOf(lua_State* lua) { return *static_cast<Binding*>(lua_touserdata(lua, lua_upvalueindex(1))); }

int AddTraceback(lua_State* lua) {
  const char* message = lua_tostring(lua, 1);
  if (!message) message = luaL_callmeta(lua, 1, "__tostring") ? lua_tostring(lua, -1) : nullptr;
  if (!message) message = lua_pushfstring(lua, "a %s was raised as an error", luaL_typename(lua, 1));
  // An error that has already come through the host carries the whole stack.
  if (std::string_view(message).find("\nstack traceback:") != std::string_view::npos) {
    lua_pushstring(lua, message);
  } else {
    luaL_traceback(lua, lua, message, 1);
  }
  return 1;
}

void MakeRoom(lua_State* lua, std::size_t slots) {
  if (!lua_checkstack(lua, static_cast<int>(slots) + LUA_MINSTACK)) throw ScriptError("stack overflow");
}

/// What a protected run is to do, and what it threw.
struct Work {
  void* data;
  int (*run)(void*);
  std::exception_ptr error;
};

/// The text of the error on top of the stack, which the traceback handler has made a string unless it failed itself.
std::string ErrorText(lua_State* lua) {
  std::size_t length = 0;
  const char* text = lua_tolstring(lua, -1, &length);
  return text ? std::string(text, length) : std::string("an error that is not a text");
}

}  // namespace

Machine::Machine() : main_(luaL_newstate()), thread_(main_) {
  if (!main_) throw InvalidOperationError("cannot make a Lua state");
  luaL_openlibs(main_);

  for (int* table : {&objects_, &events_}) {
    lua_newtable(main_);
    lua_newtable(main_);
    lua_pushliteral(main_, "v");
    lua_setfield(main_, -2, "__mode");
    lua_setmetatable(main_, -2);
    *table = luaL_ref(main_, LUA_REGISTRYINDEX);
  }
  lua_pushcfunction(main_, &AddTraceback);
  traceback_ = luaL_ref(main_, LUA_REGISTRYINDEX);
  lua_pushcfunction(main_, &RunWork);
  runWork_ = luaL_ref(main_, LUA_REGISTRYINDEX);
  GuardFinalizers(main_);
  BoundNestedReplacements(main_);
}

Machine::~Machine() { Close(); }

void Machine::Close() {
  open_ = false;
  if (depth_ == 0 && main_) lua_close(std::exchange(main_, nullptr));
}

int Machine::Push(lua_State* lua, const Value& value) {
  using Kind = Value::Kind;
  switch (value.kind()) {
    case Kind::Nil: lua_pushnil(lua); break;
    case Kind::Bool: lua_pushboolean(lua, value.flag()); break;
    case Kind::Int:
    case Kind::Float:
    case Kind::Double: lua_pushnumber(lua, value.number()); break;
    case Kind::Text: lua_pushlstring(lua, value.text().data(), value.text().size()); break;
    case Kind::Struct: PushStruct(lua, *value.type(), value.structBytes()); break;
    case Kind::Object: value.object() ? PushObject(lua, *value.object()) : PushDead(lua, value); break;
    case Kind::List:
    case Kind::Map: PushTable(lua, value); break;
    case Kind::Function:
    case Kind::Table: PushHeld(lua, value.held()); break;
    case Kind::Results:
      MakeRoom(lua, value.items().size());
      for (const Value& result : value.items()) Push(lua, result);
      return static_cast<int>(value.items().size());
  }
  return 1;
}

void Machine::PushStruct(lua_State* lua, const TypeInfo& type, const void* bytes) {
  std::memcpy(NewStruct(lua, type, MetatableOf(lua, type)), bytes, type.size);
}

void* Machine::NewStruct(lua_State* lua, const TypeInfo& type, int metatable) {
  auto* box = new (lua_newuserdata(lua, sizeof(StructBox) + type.size)) StructBox{{&StructBox::kMark, &type}};
  lua_rawgeti(lua, LUA_REGISTRYINDEX, metatable);
  lua_setmetatable(lua, -2);
  return box->bytes();
}

bool Machine::FindBox(lua_State* lua, int table, void* key) {
  lua_rawgeti(lua, LUA_REGISTRYINDEX, table);
  lua_pushlightuserdata(lua, key);
  lua_rawget(lua, -2);
  if (!lua_isnil(lua, -1)) return true;
  lua_pop(lua, 1);
  return false;
}

void Machine::KeepBox(lua_State* lua, void* key, const TypeInfo& type) {
  SetMetatable(lua, type);
  lua_pushlightuserdata(lua, key);
  lua_pushvalue(lua, -2);
  lua_rawset(lua, -4);
}

void Machine::PushObject(lua_State* lua, Object& object) {
  if (&object.typeInfo() == kTypeOf<EventView>) {
    auto& view = static_cast<EventView&>(object);
    if (const void* field = view.identity()) return PushEvent(lua, view, field);
  }
  // The box holds the lifetime, so no other object can get this key while the entry stands.
  void* key = const_cast<void*>(object.lifetime().key());
  if (!FindBox(lua, objects_, key)) {
    const TypeInfo& type = object.typeInfo();
    new (lua_newuserdata(lua, sizeof(ObjectBox))) ObjectBox{{&ObjectBox::kMark, &type}, object, Object::Share(object)};
    KeepBox(lua, key, type);
  }
  lua_remove(lua, -2);
}

void Machine::PushDead(lua_State* lua, const Value& value) {
  // The same key as the object had alive, so that it stays the same Lua value.
  const Ref<Object> dead = value.handle();
  void* key = const_cast<void*>(dead.lifetime().key());
  if (!FindBox(lua, objects_, key)) {
    new (lua_newuserdata(lua, sizeof(ObjectBox))) ObjectBox{{&ObjectBox::kMark, value.type()}, dead, nullptr};
    KeepBox(lua, key, *value.type());
  }
  lua_remove(lua, -2);
}

void Machine::PushEvent(lua_State* lua, EventView& view, const void* field) {
  void* key = const_cast<void*>(field);
  if (FindBox(lua, events_, key)) {
    // A box left from an owner that has been freed may stand under the same place.
    auto* box = static_cast<ObjectBox*>(ToBox(lua, -1));
    const auto* kept = static_cast<const EventView*>(box->object.get());
    if (kept && kept->identity() == field) return lua_remove(lua, -2);
    lua_pop(lua, 1);
  }
  const TypeInfo& type = view.typeInfo();
  new (lua_newuserdata(lua, sizeof(ObjectBox))) ObjectBox{{&ObjectBox::kMark, &type}, view, Object::Share(view)};
  KeepBox(lua, key, type);
  lua_remove(lua, -2);
}

void Machine::PushTable(lua_State* lua, const Value& value) {
  MakeRoom(lua, 0);
  const std::vector<Value>& items = value.items();
  lua_newtable(lua);
  for (std::size_t i = 0; i < items.size(); ++i) {
    // A map's key that has been destroyed leaves its entry out.
    if (value.kind() == Value::Kind::Map && (items[i].isNil() || items[i].isDeadObject())) {
      ++i;
      continue;
    }
    value.kind() == Value::Kind::Map ? Push(lua, items[i++]) : Push(lua, i + 1);
    Push(lua, At(items, i));
    lua_isnil(lua, -2) ? lua_pop(lua, 2) : lua_rawset(lua, -3);
  }
}

void Machine::PushHeld(lua_State* lua, const std::shared_ptr<ScriptValue>& held) {
  if (const auto* own = dynamic_cast<const HeldValue*>(held.get())) {
    return own->BelongsTo(*this) ? own->Push(lua) : lua_pushnil(lua);
  }
  const auto keeper = std::make_shared<HostFunction>();
  keeper->function = held;
  lua_pushlightuserdata(lua, this);
  PushObject(lua, *keeper);
  lua_pushcclosure(lua, &CallHostFunction, 2);
}

void Machine::SetMetatable(lua_State* lua, const TypeInfo& type) {
  lua_rawgeti(lua, LUA_REGISTRYINDEX, MetatableOf(lua, type));
  lua_setmetatable(lua, -2);
}

int Machine::MetatableOf(lua_State* lua, const TypeInfo& type) {
  auto& recent =
      recentMetatables_[reinterpret_cast<std::uintptr_t>(&type) / alignof(TypeInfo) % recentMetatables_.size()];
  if (recent.first != &type) {
    int& reference = metatables_[&type];
    if (reference == 0) {
      MakeRoom(lua, 0);
      PushNewMetatable(*this, lua, type);
      reference = luaL_ref(lua, LUA_REGISTRYINDEX);
    }
    recent = {&type, reference};
  }
  return recent.second;
}

Value Machine::Read(lua_State* lua, int index) {
  const int type = lua_type(lua, index);
  if (type == LUA_TNUMBER) return lua_tonumber(lua, index);
  if (Box* box = type == LUA_TUSERDATA ? ToBox(lua, index) : nullptr) {
    if (box->mark == &StructBox::kMark) return {box->type, static_cast<StructBox*>(box)->bytes(), box->type->size};
    if (box->mark == &ObjectBox::kMark) {
      return {*box->type, static_cast<ObjectBox*>(box)->object, static_cast<ObjectBox*>(box)->owner};
    }
  }
  return ReadOther(lua, index, type);
}

Value Machine::ReadOther(lua_State* lua, int index, int type) {
  if (type == LUA_TBOOLEAN) return lua_toboolean(lua, index) != 0;
  if (type == LUA_TSTRING) {
    std::size_t length = 0;
    const char* text = lua_tolstring(lua, index, &length);
    return std::string_view(text, length);
  }
  // A finaliser that runs while the state closes has nothing to give that could be kept.
  if (lua_isnoneornil(lua, index) || !open_) return {};
  return std::shared_ptr<ScriptValue>(std::make_shared<HeldValue>(shared_from_this(), lua, index));
}

void Machine::RunProtected(lua_State* lua, int arguments, void* data, int (*run)(void*)) const {
  if (!lua_checkstack(lua, 3)) throw ScriptError("stack overflow");
  Work work{data, run, nullptr};
  // Nothing is allocated before the call: the handler and the runner were made with the state.
  const int base = lua_gettop(lua) - arguments;
  lua_rawgeti(lua, LUA_REGISTRYINDEX, traceback_);
  lua_insert(lua, base + 1);
  lua_rawgeti(lua, LUA_REGISTRYINDEX, runWork_);
  lua_insert(lua, base + 2);
  lua_pushlightuserdata(lua, &work);
  lua_insert(lua, base + 3);
  const int status = lua_pcall(lua, arguments + 1, LUA_MULTRET, base + 1);
  if (status != 0 || work.error) {
    const std::string error = status != 0 ? ErrorText(lua) : std::string();
    lua_settop(lua, base);
    if (status != 0) throw ScriptError(error);
    std::rethrow_exception(work.error);
  }
  lua_remove(lua, base + 1);
}

int Machine::RunWork(lua_State* lua) {
  Work& work = *static_cast<Work*>(lua_touserdata(lua, 1));
  lua_remove(lua, 1);
  // A Lua error is no std::exception: it goes on to the protected call.
  try {
    return work.run(work.data);
  } catch (const std::exception&) {
    work.error = std::current_exception();
  }
  return 0;
}

Value Machine::CallTop(Arguments arguments) {
  lua_State* lua = thread_;
  const int function = lua_gettop(lua);
  ++depth_;
  const ScopeExit leave([self = shared_from_this(), lua, function] {
    lua_settop(lua, function - 1);
    self->thread_ = lua;
    if (--self->depth_ == 0 && !self->open_) self->Close();
  });

  if (depth_ > kDeepestCall) throw ScriptError("too many nested calls between the scripts and the host");
  // The call itself allocates nothing, and runs outside the protected run so that the stack shows no sign of it.
  int count = 0;
  Protected(lua, 1, [&] {
    MakeRoom(lua, arguments.size());
    lua_rawgeti(lua, LUA_REGISTRYINDEX, traceback_);
    lua_insert(lua, 1);
    for (const Value& argument : arguments) count += Push(lua, argument);
    return lua_gettop(lua);
  });
  if (lua_pcall(lua, count, 1, function) != 0) throw ScriptError(ToText(Read(lua, -1)));
  return Read(lua, -1);
}

std::string Machine::Traceback() const {
  std::string text;
  if (depth_ == 0) return text;
  try {
    // From the host function that is running, which is below the protected run.
    Protected(thread_, 0, [&] {
      luaL_traceback(thread_, thread_, nullptr, 2);
      text = lua_tostring(thread_, -1);
    });
  } catch (const std::exception&) {
    // A finaliser's error costs the log its stack, and nothing more.
  }
  return text;
}

std::vector<StackFrame> Machine::Frames() const {
  std::vector<StackFrame> frames;
  lua_Debug frame{};
  for (int level = 0; depth_ > 0 && lua_getstack(thread_, level, &frame); ++level) {
    lua_getinfo(thread_, "Sln", &frame);
    StackFrame& added = frames.emplace_back(frame.name ? frame.name : "?");
    if (frame.currentline < 0) continue;
    added.file = frame.short_src;
    added.line = frame.currentline;
  }
  return frames;
}

void Machine::PushBound(lua_State* lua, const Overloads& overloads, lua_CFunction function) {
  const auto& functions = overloads.functions;
  const Function* plain = functions.size() == 1 && functions[0].plain ? &functions[0] : nullptr;
  const bool givesResult = std::ranges::any_of(functions, &Function::givesResult);
  lua_pushlightuserdata(lua, &bindings_.emplace_back(Binding{this, &overloads, plain, givesResult}));
  lua_pushcclosure(lua, function, 1);
}

/// The one place where a host error becomes a Lua error.
template <class Work>
int Machine::Serve(lua_State* lua, const std::string& member, Work work) {
  try {
    const ScopeExit back([this, caller = std::exchange(thread_, lua)] { thread_ = caller; });
    return work();
  } catch (const std::exception& error) {
    luaL_where(lua, 1);
    lua_pushfstring(lua, "%s: %s", member.c_str(), error.what());
    lua_concat(lua, 2);
  }
  return lua_error(lua);
}

Value Machine::CallWithStack(lua_State* lua, const Overloads& overloads) {
  // Nearly every call has only a few arguments, and those are read straight into place.
  const auto call = [&](auto... index) {
    const std::array<Value, sizeof...(index)> arguments{Read(lua, index)...};
    return overloads.Call(arguments);
  };
  const int count = lua_gettop(lua);
  if (count == 0) return overloads.Call({});
  if (count == 1) return call(1);
  if (count == 2) return call(1, 2);
  if (count == 3) return call(1, 2, 3);
  if (count == 4) return call(1, 2, 3, 4);

  std::vector<Value> arguments;
  arguments.reserve(count);
  for (int index = 1; index <= count; ++index) arguments.push_back(Read(lua, index));
  return overloads.Call(arguments);
}

int Machine::CallPlain(lua_State* lua, Binding& binding) {
  const Function& function = *binding.plain;
  const PlainCall& plain = *function.plain;
  using Result = PlainCall::Result;
  if (lua_gettop(lua) != plain.numbers + 1) return -1;
  Object* object = ObjectAt(lua, 1, *plain.objectType);
  const TypeInfo* resultType = plain.result == Result::Struct ? *plain.resultType : nullptr;
  if (!object || (plain.result == Result::Struct && !resultType)) return -1;

  std::array<double, PlainCall::kMostNumbers> numbers;
  for (int i = 0; i < plain.numbers; ++i) {
    if (lua_type(lua, i + 2) != LUA_TNUMBER) return -1;
    numbers[i] = lua_tonumber(lua, i + 2);
  }
  // A struct is written straight into its userdata, which an error leaves behind as garbage.
  if (resultType && !binding.resultMetatable) binding.resultMetatable = MetatableOf(lua, *resultType);
  double number = 0;
  void* result = resultType ? NewStruct(lua, *resultType, binding.resultMetatable) : &number;
  plain.invoke(function.callable, *object, numbers.data(), result);
  if (plain.result == Result::Number) lua_pushnumber(lua, number);
  return plain.result != Result::Nothing;
}

int Machine::CallMethod(lua_State* lua) {
  Binding& binding = BindingOf(lua);
  Machine& machine = *binding.machine;
  return machine.Serve(lua, binding.overloads->name, [&] {
    if (const int results = binding.plain ? machine.CallPlain(lua, binding) : -1; results >= 0) return results;
    const Value result = machine.CallWithStack(lua, *binding.overloads);
    return binding.givesResult ? machine.Push(lua, result) : 0;
  });
}

int Machine::CallUnary(lua_State* lua) {
  lua_settop(lua, 1);
  return CallMethod(lua);
}

int Machine::SetStructField(lua_State* lua) {
  const Binding& binding = BindingOf(lua);
  Machine& machine = *binding.machine;
  return machine.Serve(lua, binding.overloads->name, [&] {
    const Value changed = machine.CallWithStack(lua, *binding.overloads);
    auto& box = static_cast<StructBox&>(Require(ToBox(lua, 1)));
    if (changed.type() == box.type) std::memcpy(box.bytes(), changed.structBytes(), box.type->size);
    return 0;
  });
}

int Machine::CallHostFunction(lua_State* lua) {
  static const std::string kName = "callback";
  auto& machine = *static_cast<Machine*>(lua_touserdata(lua, lua_upvalueindex(1)));
  return machine.Serve(lua, kName, [&] {
    const Value keeper = machine.Read(lua, lua_upvalueindex(2));
    std::vector<Value> arguments;
    for (int index = 1; index <= lua_gettop(lua); ++index) arguments.push_back(machine.Read(lua, index));
    return machine.Push(lua, dynamic_cast<HostFunction&>(Require(keeper.object())).function->Call(arguments));
  });
}

int Machine::ToString(lua_State* lua) {
  static const std::string kName = "tostring";
  auto& machine = *static_cast<Machine*>(lua_touserdata(lua, lua_upvalueindex(1)));
  return machine.Serve(lua, kName, [&] {
    const Value value = machine.Read(lua, 1);
    const bool destroyed = value.kind() == Value::Kind::Object && !value.object();
    return machine.Push(lua, destroyed ? value.TypeName() : ToText(value));
  });
}

int Machine::Collect(lua_State* lua) {
  // Emptied, not destroyed: another finaliser may still bring the value back.
  if (Box* box = ToBox(lua, 1); box && box->mark == &ObjectBox::kMark) {
    static_cast<ObjectBox*>(box)->object = nullptr;
    static_cast<ObjectBox*>(box)->owner = nullptr;
  }
  return 0;
}

}  // namespace engine
