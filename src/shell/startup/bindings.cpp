#include "shell/startup/bindings.h"

#include "engine/core/describe.h"
#include "shell/startup/drive_lua.h"
#include "shell/startup/game_manager.h"
#include "shell/startup/main_driver.h"

namespace {

void RegisterDrivers(engine::Types& types) {
  using namespace Game;
  types.Enum<LangType>("Game.LangType").Constant("zh_cn", LangType::zh_cn);
  types.Component<MainDriver>("Game.MainDriver").Field("_langType", &MainDriver::_langType);
  types.Component<DriveLua>("Game.DriveLua");
}

void RegisterUpdater(engine::Types& types) {
  using Core::Game::GameManager;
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

}  // namespace

void RegisterStartupTypes(engine::Types& types) {
  RegisterDrivers(types);
  RegisterUpdater(types);
}
