/*
 * Gives Lua a table of load, encode and decode functions that share one set of protocol-buffer
 * types. Descriptor sets go in through load; after that encode turns a table into bytes and decode
 * turns bytes into a table, each finding its type by name. Entry wraps all three, so that a C++
 * exception ends as a Lua error with the function's name in front.
 */
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>

#include "engine/core/errors.h"
#include "engine/script/lua_state.h"
#include "engine/script/proto_tables.h"

namespace engine {
namespace {

namespace pb = google::protobuf;

/// The message types that one Lua state has loaded.
struct Schema {
  // The factory works on the pool, so the pool is declared first: it is built before the factory
  // and destroyed after it.
  pb::DescriptorPool pool;
  pb::DynamicMessageFactory factory{&pool};

  std::unique_ptr<pb::Message> NewMessage(const std::string& name) {
    const pb::Descriptor* type = pool.FindMessageTypeByName(name);
    if (!type) throw ArgumentError("no message type '" + name + "' has been loaded");
    return std::unique_ptr<pb::Message>(factory.GetPrototype(type)->New());
  }
};

/// Takes an Engine.Bytes as well as a string.
std::string BytesAt(lua_State* lua, int index) {
  // The converted text takes the argument's own slot, so the other arguments keep their indexes.
  if (lua_isuserdata(lua, index) && luaL_callmeta(lua, index, "__tostring")) lua_replace(lua, index);
  std::size_t length = 0;
  const char* bytes = luaL_checklstring(lua, index, &length);
  return {bytes, length};
}

int Load(lua_State* lua, Schema& schema) {
  pb::FileDescriptorSet files;
  if (!files.ParseFromString(BytesAt(lua, 1))) throw FormatError("these bytes are not a descriptor set");
  // Files are built in the order of the set, so a file must come after those it imports. Those
  // built before a failing one stay loaded.
  for (const pb::FileDescriptorProto& file : files.file()) {
    if (!schema.pool.BuildFile(file)) throw FormatError(file.name() + " lacks an import or clashes with a loaded file");
  }
  return 0;
}

int Encode(lua_State* lua, Schema& schema) {
  const auto message = schema.NewMessage(luaL_checkstring(lua, 1));
  luaL_checktype(lua, 2, LUA_TTABLE);
  // Leaves the table on top, where TableToMessage looks for it, even if the script passed further
  // arguments.
  lua_settop(lua, 2);
  TableToMessage(lua, *message);
  if (!message->IsInitialized())
    throw ArgumentError("missing required fields: " + message->InitializationErrorString());
  const std::string bytes = message->SerializeAsString();
  lua_pushlstring(lua, bytes.data(), bytes.size());
  return 1;
}

/// Bytes come from a peer, so bad ones give nil and a reason instead of an error.
int Decode(lua_State* lua, Schema& schema) {
  // A type name that has not been loaded still raises an error; nil and a reason are for the bytes
  // alone. Parsing also fails when a required field is missing.
  const auto message = schema.NewMessage(luaL_checkstring(lua, 1));
  if (message->ParseFromString(BytesAt(lua, 2))) {
    PushMessage(lua, *message);
    return 1;
  }
  lua_pushnil(lua);
  lua_pushfstring(lua, "these bytes are not a %s", lua_tostring(lua, 1));
  return 2;
}

using SchemaOwner = std::unique_ptr<Schema>;

/// Its upvalues are the schema and the function's name.
template <int (*function)(lua_State*, Schema&)>
int Entry(lua_State* lua) {
  try {
    const pb::LogSilencer quiet;
    return function(lua, Require(*static_cast<SchemaOwner*>(lua_touserdata(lua, lua_upvalueindex(1)))));
  } catch (const std::exception& error) {
    lua_pushstring(lua, error.what());
  }
  // Raised after the try block, when the exception and the silencer are gone, because luaL_error
  // does not return. The text was copied to the Lua stack before that.
  return luaL_error(lua, "pb.%s: %s", lua_tostring(lua, lua_upvalueindex(2)), lua_tostring(lua, -1));
}

void PushSchema(lua_State* lua) {
  // Lua frees this block without running a destructor, so the pointer is built in place and __gc
  // has to delete the schema.
  new (lua_newuserdata(lua, sizeof(SchemaOwner))) SchemaOwner(std::make_unique<Schema>());
  lua_newtable(lua);
  lua_pushcfunction(lua, [](lua_State* state) {
    // Leaves a null pointer in the block, so a function called later finds null and not a
    // destroyed schema.
    static_cast<SchemaOwner*>(lua_touserdata(state, 1))->reset();
    return 0;
  });
  lua_setfield(lua, -2, "__gc");
  lua_setmetatable(lua, -2);
}

}  // namespace
}  // namespace engine

int luaopen_pb(lua_State* lua) {
  using namespace engine;
  PushSchema(lua);
  lua_newtable(lua);
  for (const auto& [name, function] :
       {luaL_Reg{"load", &Entry<Load>}, {"encode", &Entry<Encode>}, {"decode", &Entry<Decode>}}) {
    // The schema lies just under the result table. Each closure holds it as an upvalue, which
    // keeps it from being collected while one of the functions can still be reached.
    lua_pushvalue(lua, -2);
    lua_pushstring(lua, name);
    lua_pushcclosure(lua, function, 2);
    lua_setfield(lua, -2, name);
  }
  return 1;
}
