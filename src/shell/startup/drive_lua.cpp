/*
 * Brings the game up in stages that are joined by callbacks. OnCreate adds the tools, prepares the
 * UI root and starts the updater; the updater calls CheckComplete, which sets up what needs
 * content; the script manager then calls StartLoginState, which tells the scripts to go to the
 * login. The focus flags are kept in Global, where other code can read them.
 */
#include "shell/startup/drive_lua.h"

#include "aquarium/fronts/tankora_manager.h"
#include "fishing/facade/fishing_manager.h"
#include "foundation/logging/log_control.h"
#include "foundation/settings/global.h"
#include "platform/bridge/android_plugin_tool.h"
#include "platform/bridge/plugin_tool_call_back.h"
#include "platform/pay/purchase_ser_post.h"
#include "scene/camera/camera_manager.h"
#include "shell/assets/shader_manager.h"
#include "shell/events/host_dispatcher.h"
#include "shell/net/net_control.h"
#include "shell/script/lua_scr_manager.h"
#include "shell/startup/game_manager.h"
#include "shell/timers/global_timer.h"
#include "shell/web/web_request_tool.h"
#include "shell/web/www_util.h"
#include "ui/helpers/utils_for_ui.h"
#include "ui/layers/ui_layer_tree.h"

namespace Game {

using Core::Game::GameManager;
using engine::Node;
using GameEvent::HostDispatcher::DispatchToLua;

void DriveLua::OnCreate() {
  Global::Instance().isFocus = true;
  Global::Instance().isReturnFromBackground = false;
  InitTools();
  InitSdk();
  node().GetOrAddComponent<GlobalTimer>();
  // Has to come before CheckUpdate, because the updater puts its panel into the layer tree that is
  // set up here.
  InitUIRoot();
  CheckUpdate();
}

// GetOrAddComponent keeps a component that is already on the node, so none of these is doubled.
void DriveLua::InitTools() {
  node().GetOrAddComponent<WWWUtil>();
  node().GetOrAddComponent<PurchaseSerPost>();
  node().GetOrAddComponent<Tools::Web::WebRequestTool>();
}

void DriveLua::InitSdk() {
  AndroidPluginTool::CreateAndroidPluginTool().Init();
  node().GetOrAddComponent<PluginToolCallBack>();
}

void DriveLua::CheckIOSPhoneDevice() { PluginTool::Instance()->ReqCheckIsIpad(); }

void DriveLua::InitUIRoot() {
  // The canvas has to be in the scene under this name by now. It is kept across scenes because the
  // layer tree goes on using it.
  Node& root = *Node::Find(UI::UIFramework::kRootCanvasName);
  root.KeepAcrossScenes();
  UI::UIFramework::UILayerTree::Instance().Init(root);
}

void DriveLua::CheckUpdate() { GameManager::Instance().Init({this, &DriveLua::CheckComplete}); }

/// Each step finishes inside its call, since the updater has preloaded what they need.
void DriveLua::CheckComplete() {
  InitLogControl();
  InitNetModule();
  Core::ShaderX::ShaderManager::Instance().InitShaders();
  FishingManager::Instance().InitBasic();
  Tankora::TankoraManager::Instance().InitAsset();
  CameraX::CameraManager::Instance().InitScreenCamera();
  CameraX::CameraManager::Instance().InitUIModelCamera();
  InitLuaScrManager();
}

void DriveLua::InitLogControl() {
  LogControl::Init(node());
  // The log parameter comes from the game info that the updater settles, so this cannot move up
  // into OnCreate.
  LogControl::InitLog(GameManager::Instance().GetLogParam());
}

void DriveLua::InitNetModule() {
  Node& socket = Node::Create("ClientSocket");
  UtilsForUI::AddChild(node(), socket);
  socket.AddComponent<Net::NetControl>();
  // Keeping the driver's node also keeps the socket node, which has just become its child.
  node().KeepAcrossScenes();
}

void DriveLua::InitLuaScrManager() {
  // Set before Init, so that the callback is in place however soon the loading ends.
  LuaScrManager::Instance().LoadLuaFinishCallBack = {this, &DriveLua::StartLoginState};
  LuaScrManager::Instance().Init();
}

void DriveLua::StartLoginState() { DispatchToLua(HostEvent::C2L_CHANGE_TO_LOGIN_STATE); }

void DriveLua::OnFocus(bool focused) {
  Global& global = Global::Instance();
  // Only a change from unfocused to focused counts as a return. OnCreate starts with isFocus true,
  // so a first report of focus raises nothing. The flag is not lowered here when focus is lost
  // again.
  if (focused && !global.isFocus) global.isReturnFromBackground = true;
  global.isFocus = focused;
}

void DriveLua::OnQuit() { DispatchToLua(HostEvent::C2L_ON_APPLICATION_QUIT, 0); }

void DriveLua::OnDestroy() {
  // There is no connection yet if the node goes away before CheckComplete has run.
  if (const auto connection = Net::NetControl::Instance()) connection->DisconnectServer();
}

}  // namespace Game
