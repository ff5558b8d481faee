#include "platform/bridge/android_plugin_tool.h"

#include "engine/core/log.h"
#include "engine/device/native_bridge.h"
#include "platform/bridge/data_file.h"
#include "platform/bridge/plugin_tool_call_back.h"
#include "platform/pay/purchase_ser_post.h"
#include "scene/capture/screen_shot_tool.h"
#include "shell/startup/game_manager.h"

using Core::Game::GameManager;

bool AndroidPluginTool::Init() {
  const auto& bridge = engine::State<engine::NativeBridge>();
  if (!bridge.isAndroid || activity) return false;
  activity = bridge.activity;
  return true;
}

void AndroidPluginTool::CallForKQ(const char* method) {
  if (GameManager::Instance().GetLoginType() == GameManager::LOGIN_KQ) Call(method);
}

void AndroidPluginTool::ShowExitAppDialog() {
  if (GameManager::Instance().GetLoginType() == GameManager::LOGIN_WM) Call("showExitDialog");
}

void AndroidPluginTool::OnSelectedPhoto(const std::string& path) {
  if (const auto photo = DataFilePath(path)) GetScreenShotTool().LoadPhotoImage(*photo);
}

void AndroidPluginTool::SendImgToWX() {
  if (activity) engine::LogInfo("SendImgToWX----------------");
}

void AndroidPluginTool::ReqRechargeMoney(const std::string& roleData, const std::string& payData) {
  PurchaseSerPost::Instance()->CallWXPrepay(roleData, payData);
}

void AndroidPluginTool::RequestPayWaySdk(int payType, Text rechargeId, Text orderInfo, Text appid) {
  if (payType == PurchaseSerPost::kAlipay) Call("CallPlayerAlipayRecharge", rechargeId, orderInfo, appid);
  if (payType == PurchaseSerPost::kWeChatPay) Call("CallPlayerRecharge", orderInfo);
}

void AndroidPluginTool::ReqCancelRechargePay() { PurchaseSerPost::Instance()->CallOnCancelPay(); }

void AndroidPluginTool::ReqOpenAdvert(int, Text, int, int, Text, Text, Text callbackData) {
  PluginToolCallBack::Instance()->SaveAdvertBackData(callbackData);
  Call("showVJSDKRewardVideo");
}
