#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/assets/text_asset.h"
#include "engine/script/lua_state.h"
#include "shell/assets/asset.h"

/// The script host. It owns the run's Lua state, finds scripts in the script bundle by their bare file name, and hands
/// every host event to the scripts. An event that is raised while there is no state is dropped.
class LuaScrManager : public engine::Object {
 public:
  static constexpr std::string_view LUA_EVENT_DISPATCH_FUNC = "LuaEventDispatch";
  static constexpr std::string_view kEntryScript = "GameApp.lua";

  LuaScrManager();

  static LuaScrManager& Instance();
  static LuaScrManager& GetInstance() { return Instance(); }

  /// Called once the entry script has run without an error.
  engine::Callback<> LoadLuaFinishCallBack;

  /// Makes the state and runs the entry script, or the application's `entryScript` in its place. The script bundle
  /// must have been loaded through the queue.
  void Init();
  void DestoryLuaState() { luaState.reset(); }
  /// Null before Init and after DestoryLuaState.
  engine::LuaState* GetMainState() const { return luaState.get(); }

  /// Empty for an unknown script.
  std::string GetText(const std::string& fileName) const;
  std::shared_ptr<engine::TextAsset> GetTextAsset(const std::string& fileName) const;
  /// The script that a path or a module's name stands for: only its last part counts, with or without ".lua". An
  /// unknown one is an error line.
  std::optional<std::string> ReadFile(const std::string& fileName) const;

  // These call a global function; a missing one is an error line. An error inside it reaches the caller.
  /// Calls nothing for a list that does not have one to five values.
  void CallFunction(std::string_view name, std::optional<engine::Arguments> args = std::nullopt);
  /// Passes the list as one table.
  void CallFunc(std::string_view name, const std::vector<engine::Value>& args);

 protected:
  // The steps of Init, in order.
  virtual engine::LuaState::FileReader InitLoader();
  virtual void OpenLibs();
  virtual void Bind();
  virtual void LoadLuaFiles();
  virtual void OnLoadFinished();

 private:
  void OnBundleLoaded(Core::Asset::Asset& bundle);
  void RunEntryScript();
  void OnEvent(const std::string_view& name, const engine::Value& param, const engine::Value& param2,
               const engine::Value& param3, const engine::Value& param4);
  std::shared_ptr<engine::ScriptValue> FindFunction(std::string_view name) const;

  std::unordered_map<std::string, std::shared_ptr<engine::TextAsset>> luas;
  std::unique_ptr<engine::LuaState> luaState;
};
