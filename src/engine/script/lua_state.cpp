/*
 * Gives the host its entry points to a Lua machine: running scripts, opening libraries, binding
 * types and reaching globals. Work on the Lua stack mostly goes through the machine's Protected,
 * and chunks run through its CallTop. The machine is shared with held values, so it can outlive
 * this object, but the destructor closes it.
 */
#include "engine/script/lua_state.h"

#include "engine/core/context.h"
#include "engine/core/convert.h"
#include "engine/core/log.h"
#include "engine/script/machine.h"
#include "engine/script/type_tables.h"

namespace engine {
namespace {

constexpr int kMostFailedFinalizers = 1000;

// Only the first standard loader, the one for package.preload, is kept; other modules come from
// `read`. search turns "game.ui" into "game/ui" and "ui.lua" into "ui". For a missing script it
// returns a text, which `require` adds to its own error message.
constexpr std::string_view kUseReader = R"lua(
return function(read)
  function loadfile(name)
    local source = read(name)
    if not source then return nil, "no script '" .. name .. "'" end
    return loadstring(source, "@" .. name)
  end

  function dofile(name) return assert(loadfile(name))() end

  local function search(module)
    local name = module:gsub("%.lua$", ""):gsub("%.", "/")
    local source = read(name)
    if not source then return "\n\tno script '" .. name .. "'" end
    return assert(loadstring(source, "@" .. name .. ".lua"))
  end
  package.loaders = {package.loaders[1], search}
end
)lua";

}  // namespace

LuaState::LuaState() : machine_(std::make_shared<Machine>()) {
  // The logger's and the call stack's state may be used after this object has gone. A weak pointer
  // lets these callbacks return nothing then, without keeping the machine alive.
  State<Logger>().captureStack = [weak = std::weak_ptr(machine_)] {
    const auto machine = weak.lock();
    return machine ? machine->Traceback() : std::string();
  };
  State<CallStack>().frames = [weak = std::weak_ptr(machine_)] {
    const auto machine = weak.lock();
    return machine ? machine->Frames() : std::vector<StackFrame>();
  };
}

LuaState::~LuaState() { machine_->Close(); }

void LuaState::CollectGarbage() {
  // Each finaliser that raises is logged and taken off the list, and the collection goes on where it stopped. A
  // bound, since a finaliser can make more of its kind.
  for (int attempt = 0; attempt < kMostFailedFinalizers; ++attempt) {
    try {
      return machine_->Protected(raw(), 0, [this] { lua_gc(raw(), LUA_GCCOLLECT, 0); });
    } catch (const ScriptError& error) {
      LogException(error);
    }
  }
}

void LuaState::OpenLibrary(const char* name, OpenFunction open) {
  Value opener;
  machine_->Protected(raw(), 0, [&] {
    lua_pushcfunction(raw(), open);
    opener = machine_->Read(raw(), -1);
  });
  const Value module = opener.held()->Call({});
  SetGlobal(name, module);
  // `require` looks in package.loaded first, so it finds the module there without asking a loader.
  // The package library must be open by now.
  GetGlobal("package").held()->Get("loaded").held()->Set(name, module);
}

void LuaState::BindTypes() {
  for (const auto& type : TypeInfo::All()) {
    if (type->kind != TypeInfo::Kind::Record)
      machine_->Protected(raw(), 0, [&] { BindClass(*machine_, raw(), *type); });
  }
}

void LuaState::SetFileReader(FileReader reader) {
  // The reader is copied here for DoFile before the next line moves it into the callback for Lua.
  machine_->fileReader = reader;
  const Value read = ToValue(Callback<std::optional<std::string>(const std::string&)>(std::move(reader)));
  DoString(kUseReader, "[reader]").held()->Call({&read, 1});
}

void LuaState::DoFile(const std::string& name) {
  // With no reader set, the error is the same as for a script that was not found.
  const auto source = machine_->fileReader ? machine_->fileReader(name) : std::nullopt;
  if (!source) throw ScriptError("no script '" + name + "'");
  DoString(*source, name);
}

Value LuaState::DoString(std::string_view source, const std::string& name) {
  // The "@" marks the chunk's name as a file name, so Lua's messages begin with the name and the
  // line.
  if (luaL_loadbuffer(raw(), source.data(), source.size(), ("@" + name).c_str()) != 0) {
    // The text is copied into the error before the pop, after which Lua may collect the string.
    const ScriptError error(lua_tostring(raw(), -1));
    lua_pop(raw(), 1);
    throw error;
  }
  return machine_->CallTop({});
}

Value LuaState::GetGlobal(const std::string& name) const {
  Value value;
  machine_->Protected(raw(), 0, [&] {
    lua_pushstring(raw(), name.c_str());
    // A raw read runs no metamethod that a script has put on the globals; SetGlobal writes raw
    // likewise.
    lua_rawget(raw(), LUA_GLOBALSINDEX);
    value = machine_->Read(raw(), -1);
  });
  return value;
}

void LuaState::SetGlobal(const std::string& name, const Value& value) {
  machine_->Protected(raw(), 0, [&] {
    lua_pushstring(raw(), name.c_str());
    machine_->Push(raw(), value);
    lua_rawset(raw(), LUA_GLOBALSINDEX);
  });
}

lua_State* LuaState::raw() const { return machine_->thread(); }

}  // namespace engine
