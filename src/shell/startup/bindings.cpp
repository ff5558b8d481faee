/*
 * Describes the start-up code to the engine's type registry: the driver components, the updater,
 * and the helper functions for nodes, assets and windows. RegisterStartupTypes hands the one
 * registry to a helper for each group, and each helper only adds entries to it. The quoted names
 * are the contract with those who look a type or function up, while the pointers beside them can
 * follow a renamed C++ function.
 */
#include "shell/startup/bindings.h"

#include "engine/core/describe.h"
#include "engine/render/camera.h"
#include "shell/startup/drive_lua.h"
#include "shell/startup/game_manager.h"
#include "shell/startup/lua_extend.h"
#include "shell/startup/lua_extend_lib.h"
#include "shell/startup/main_driver.h"

namespace {

// DriveLua goes in by name alone. Its work hangs on the overrides OnCreate, OnFocus, OnQuit and
// OnDestroy, which need no entry here, and CheckIOSPhoneDevice is not offered to lookups although
// it is public.
void RegisterDrivers(engine::Types& types) {
  using namespace Game;
  types.Enum<LangType>("Game.LangType").Constant("zh_cn", LangType::zh_cn);
  types.Component<MainDriver>("Game.MainDriver").Field("_langType", &MainDriver::_langType);
  types.Component<DriveLua>("Game.DriveLua");
}

void RegisterUpdater(engine::Types& types) {
  using Core::Game::GameManager;
  // A singleton and not a set of statics, since these methods need an object to work on. The
  // methods offered are those named Get...; Init and the update steps are left out, so this table
  // offers no way to start the sequence a second time. What they can answer depends on how far the
  // updater has come: the server list, for one, is stored only near its end.
  types.Singleton<GameManager>("Core.Game.GameManager")
      .Constant("LOGIN_ACC", GameManager::LOGIN_ACC)
      .Constant("LOGIN_WX", GameManager::LOGIN_WX)
      .Constant("LOGIN_KQ", GameManager::LOGIN_KQ)
      .Constant("LOGIN_WM", GameManager::LOGIN_WM)
      .Constant("LOGIN_RB", GameManager::LOGIN_RB)
      .Constant("LOGIN_PELIDO_ANDROID", GameManager::LOGIN_PELIDO_ANDROID)
      .Constant("LOGIN_PELIDO_IOS", GameManager::LOGIN_PELIDO_IOS)
      .Method("GetName", &GameManager::GetName)
      .Method("GetPlatform", &GameManager::GetPlatform)
      .Method("GetTag", &GameManager::GetTag)
      .Method("GetSubTag", &GameManager::GetSubTag)
      .Method("GetChannel", &GameManager::GetChannel)
      .Method("GetCdnURL", &GameManager::GetCdnURL)
      .Method("GetVersion", &GameManager::GetVersion)
      .Method("GetAppURL", &GameManager::GetAppURL)
      .Method("GetServerListURL", &GameManager::GetServerListURL)
      .Method("GetAccountParam", &GameManager::GetAccountParam)
      .Method("GetPostParam", &GameManager::GetPostParam)
      .Method("GetAgentParam", &GameManager::GetAgentParam)
      .Method("GetExchangeParam", &GameManager::GetExchangeParam)
      .Method("GetLoginParam", &GameManager::GetLoginParam)
      .Method("GetLogParam", &GameManager::GetLogParam)
      .Method("GetPlatformParam", &GameManager::GetPlatformParam)
      .Method("GetJsonParam", &GameManager::GetJsonParam)
      .Method("GetRechargeCallbackURL", &GameManager::GetRechargeCallbackURL)
      .Method("GetServerList", &GameManager::GetServerList)
      .Method("GetLoginType", &GameManager::GetLoginType)
      .Method("GetLoginCode", &GameManager::GetLoginCode)
      .Method("GetADCode", &GameManager::GetADCode);
}

// The aliases stand for the exact parameter types, references included. Overload picks a function
// by these types, so a changed signature has to be changed here too.
void RegisterNodeHelpers(engine::Types& types) {
  using namespace Extend::LuaExtend;
  using engine::Overload;
  using Text = const std::string&;
  using OnText = const TextCallback&;
  // SendWebPost takes one text callback or two. GetTextByUrlForLua does as well, but its bool
  // comes last in both forms, so the third argument is the bool in the short form and the second
  // callback in the long one.
  types.Statics("Extend.LuaExtend")
      .Static("AddGoComponent", &AddGoComponent)
      .Static("AddCharacterComponent", &AddCharacterComponent)
      .Static("GetComponent", &GetComponent)
      .Static("AddTouchTargetCtrl", &AddTouchTargetCtrl)
      .Static("AddCharacterTouchCtrl", &AddCharacterTouchCtrl)
      .Static("CreateGameObject", &CreateGameObject)
      .Static("InstantiateGameObject", &InstantiateGameObject)
      .Static("TransformScaleToLocal", &TransformScaleToLocal)
      .Static("SetLoopScrollItemIndexCallback", &SetLoopScrollItemIndexCallback)
      .Static("SendWebPost", Overload<Text, Text, OnText>(&SendWebPost))
      .Static("SendWebPost", Overload<Text, Text, OnText, OnText>(&SendWebPost))
      .Static("GetTextByUrlForLua", Overload<Text, OnText, bool>(&GetTextByUrlForLua))
      .Static("GetTextByUrlForLua", Overload<Text, OnText, OnText, bool>(&GetTextByUrlForLua));
}

void RegisterAssetHelpers(engine::Types& types) {
  using namespace Extend::ResLuaExtend;
  // A bare function name works here only while it has a single overload. Should one of these gain
  // a second, its entry has to name the parameter types through Overload, as RegisterNodeHelpers
  // does.
  types.Statics("Extend.ResLuaExtend")
      .Static("StartSwitchScene", &StartSwitchScene)
      .Static("AddSceneDataEntryToScene", &AddSceneDataEntryToScene)
      .Static("AddSceneDataEntryToLogicObject", &AddSceneDataEntryToLogicObject)
      .Static("LoadAsset", &LoadAsset)
      .Static("LoadScenePrefabAsset", &LoadScenePrefabAsset)
      .Static("LoadSystemFont", &LoadSystemFont)
      .Static("LoadBitmapFont", &LoadBitmapFont)
      .Static("LoadEffect", &LoadEffect)
      .Static("SetCharacterEffect", &SetCharacterEffect);
}

// The using directive is kept inside the function, as in the helpers above, so the short names of
// one group do not mix with those of another.
void RegisterWindowHelpers(engine::Types& types) {
  using namespace LuaExtendLib;
  // SpriteItemDict is registered as a property, so it is presented as a value to read and not,
  // like its neighbours, as something to call.
  types.Statics("LuaExtendLib")
      .Static("LoadPanel", &LoadPanel)
      .Static("LoadModel", &LoadModel)
      .Static("LoadTexture", &LoadTexture)
      .Static("LoadSprite", &LoadSprite)
      .Static("GetSpriteItemInfoValues", &GetSpriteItemInfoValues)
      .StaticProperty("SpriteItemDict", &SpriteItemDict)
      .Static("StringFormat", &StringFormat, {nullptr})
      .Static("ExitApp", &ExitApp);
  // A plain class and not a component, as it is no part of a node. Both members are read-only
  // through the registry.
  types.Class<SpriteItemInfo>("LuaExtendLib.SpriteItemInfo")
      .ReadOnly("assetName", &SpriteItemInfo::assetName)
      .ReadOnly("itemName", &SpriteItemInfo::itemName);
}

}  // namespace

// Stands in the global namespace, unlike shell::RegisterSettingTypes, and is the one function here
// that other sources can link to.
void RegisterStartupTypes(engine::Types& types) {
  RegisterDrivers(types);
  RegisterUpdater(types);
  RegisterNodeHelpers(types);
  RegisterAssetHelpers(types);
  RegisterWindowHelpers(types);
}
