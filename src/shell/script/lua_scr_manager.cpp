/*
 * Hosts the scripts: it builds the Lua state, indexes the script bundle by name, runs the entry
 * script and forwards host events to one global Lua function. Init prepares the state and then
 * requests the bundle, whose callback fills the index and starts the entry script. File requests
 * from Lua are answered from that same index. Calls into Lua pass through FindFunction, which
 * yields null when there is no state or no such function.
 */
#include "shell/script/lua_scr_manager.h"

#include <fmt/core.h>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/device/application.h"
#include "shell/assets/asset_manager.h"
#include "shell/events/host_dispatcher.h"

using engine::Value;

namespace {

/// The last of require's searchers: when none has found the module, it tells the author where modules come from.
constexpr std::string_view kWhereModulesComeFrom = R"lua(
table.insert(package.loaders, function()
  return "\n\tmodules come from the app's packed scripts: lay a folder of your own over its sources with --overlay " ..
    "when packing (docs/scripting.md, \"Modules of your own\")"
end)
)lua";

}  // namespace

LuaScrManager::LuaScrManager() {
  using namespace GameEvent::HostDispatcher;
  // Listening starts with construction, so events can arrive before Init; FindFunction lets those
  // pass without a log line.
  AddEventListener(DispatchToLuaEvent, ScriptEventCallback(this, &LuaScrManager::OnEvent));
}

LuaScrManager& LuaScrManager::Instance() { return engine::State<LuaScrManager>(); }

void LuaScrManager::Init() {
  auto reader = InitLoader();
  luaState = std::make_unique<engine::LuaState>();
  // The reader looks scripts up only when asked, so it can be installed while the index is still
  // empty.
  luaState->SetFileReader(std::move(reader));
  luaState->DoString(kWhereModulesComeFrom, "[loader]");
  // Libraries and bindings must be in place before LoadLuaFiles, because its callback goes on to
  // run the entry script, which may use them.
  OpenLibs();
  Bind();
  LoadLuaFiles();
}

engine::LuaState::FileReader LuaScrManager::InitLoader() {
  return [this](const std::string& fileName) { return ReadFile(fileName); };
}

void LuaScrManager::OpenLibs() {
  luaState->OpenLibrary("pb", &luaopen_pb);
  luaState->OpenLibrary("struct", &luaopen_struct);
  luaState->OpenLibrary("lpeg", &luaopen_bounded_lpeg);
}

void LuaScrManager::Bind() { luaState->BindTypes(); }

void LuaScrManager::LoadLuaFiles() {
  using namespace Core::Asset;
  AssetManager::Instance().LoadAsset(AssetType::Lua, std::string(AssetURL::GetLuaAssetName()),
                                     {this, &LuaScrManager::OnBundleLoaded}, false);
}

void LuaScrManager::OnBundleLoaded(Core::Asset::Asset& bundle) {
  for (const auto& script : bundle.GetAssets().value_or(Core::Asset::Resources())) {
    // The first script of a name wins, and a later one is only logged. An asset that is not text
    // is stored as null, which lookups treat like an unknown script.
    const bool isNew = luas.try_emplace(script->name, std::dynamic_pointer_cast<engine::TextAsset>(script)).second;
    if (!isNew) engine::LogError(script->name + "重名！");
  }
  OnLoadFinished();
}

void LuaScrManager::OnLoadFinished() {
  RunEntryScript();
  // Not reached if the entry script throws, so the callback stands for a successful start.
  LoadLuaFinishCallBack();
}

void LuaScrManager::RunEntryScript() {
  engine::LuaState& lua = engine::Require(luaState);
  auto& application = engine::State<engine::Application>();
  // The standard entry script is found by name through the file reader, whereas a replacement is
  // read from its own path below.
  if (!application.entryScript) return lua.DoFile(std::string(kEntryScript));
  try {
    lua.DoString(engine::ReadFile(*application.entryScript), *application.entryScript);
  } catch (const engine::Error&) {
    // A replacement script that cannot be read or that fails ends the application with exit code
    // 1; the error still goes on to the caller.
    application.Quit(1);
    throw;
  }
}

std::string LuaScrManager::GetText(const std::string& fileName) const {
  const auto script = GetTextAsset(fileName);
  return script ? script->text() : "";
}

std::shared_ptr<engine::TextAsset> LuaScrManager::GetTextAsset(const std::string& fileName) const {
  const auto found = luas.find(fileName);
  return found == luas.end() ? nullptr : found->second;
}

std::optional<std::string> LuaScrManager::ReadFile(const std::string& fileName) const {
  // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole name is kept.
  // "ui/shop/Panel" becomes "Panel.lua", so the folder cannot tell two scripts apart.
  std::string name = fileName.substr(fileName.rfind('/') + 1);
  if (!name.ends_with(".lua")) name += ".lua";
  if (const auto script = GetTextAsset(name)) return script->bytes;
  engine::LogError("Lua file bundle load failed: " + name);
  return std::nullopt;
}

void LuaScrManager::OnEvent(const std::string_view& name, const Value& param, const Value& param2, const Value& param3,
                            const Value& param4) {
  // The name and four parameters make five values, exactly the most that CallFunction accepts, so
  // an event with more parameters would not be delivered.
  const Value arguments[] = {name, param, param2, param3, param4};
  CallFunction(LUA_EVENT_DISPATCH_FUNC, arguments);
}

void LuaScrManager::CallFunction(std::string_view name, std::optional<engine::Arguments> args) {
  constexpr std::size_t kMostArguments = 5;
  const auto function = FindFunction(name);
  // Leaving the list out calls the function without arguments, while passing an empty list calls
  // nothing. The lookup comes first, so a missing function is logged in either case.
  if (!function || (args && (args->empty() || args->size() > kMostArguments))) return;
  function->Call(args.value_or(engine::Arguments()));
}

void LuaScrManager::CallFunc(std::string_view name, const std::vector<Value>& args) {
  // Wrapped as a single value, the list counts as one argument, and its own length is not held to
  // the limit of five.
  const Value list[] = {args};
  CallFunction(name, list);
}

std::shared_ptr<engine::ScriptValue> LuaScrManager::FindFunction(std::string_view name) const {
  if (name.empty()) {
    engine::LogError("不能调用空的函数名!");
    return nullptr;
  }
  if (!luaState) return nullptr;
  const Value function = luaState->GetGlobal(std::string(name));
  if (function.kind() == Value::Kind::Function) return function.held();
  engine::LogError(fmt::format("未找到Lua的方法：{}", name));
  return nullptr;
}
