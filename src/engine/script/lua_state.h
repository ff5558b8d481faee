#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/value.h"

struct lua_State;

namespace engine {

class Machine;

/// One LuaJIT state with the standard libraries. Whatever runs script code throws a ScriptError, with its traceback,
/// when that code fails. Closing the state leaves every handle to its functions and tables harmless.
class LuaState {
 public:
  using OpenFunction = int (*)(lua_State*);
  /// Gives the source of a script by the name it was asked for under, or nothing.
  using FileReader = std::function<std::optional<std::string>(const std::string& name)>;

  LuaState();
  /// Safe from inside a script's own call: the state then closes when that call returns.
  ~LuaState();

  /// Makes a native module a global of that name, which `require` also gives.
  void OpenLibrary(const char* name, OpenFunction open);
  /// Makes every described type reachable under its name.
  void BindTypes();
  /// From now on `require` and DoFile ask `reader`, and no script is read from disk. The dots of a module's name
  /// become slashes: require "ui.login" asks for "ui/login".
  void SetFileReader(FileReader reader);

  /// Runs the script that the reader gives for `name`.
  void DoFile(const std::string& name);
  /// Runs `source`, which tracebacks call `name`, and gives its first result.
  Value DoString(std::string_view source, const std::string& name = "string");

  /// A full collection of the scripts' garbage. The error of a finaliser is logged, and the collection goes on.
  void CollectGarbage();

  Value GetGlobal(const std::string& name) const;
  void SetGlobal(const std::string& name, const Value& value);

  /// For native modules and benchmarks.
  lua_State* raw() const;

 private:
  std::shared_ptr<Machine> machine_;
};

}  // namespace engine

extern "C" {
/// Protocol buffers: `pb.load(descriptorSet)`, `pb.encode(type, table)`, `pb.decode(type, bytes)`.
int luaopen_pb(lua_State* lua);
/// Binary records: `struct.pack`, `struct.unpack` and `struct.size`, with the formats of Lua 5.3.
int luaopen_struct(lua_State* lua);
/// LPeg, refusing a pattern of more parts than its compiler's recursion can be sure of.
int luaopen_bounded_lpeg(lua_State* lua);
}
