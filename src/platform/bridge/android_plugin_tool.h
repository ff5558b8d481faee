#pragma once

#include "engine/device/activity.h"
#include "platform/bridge/plugin_tool.h"

/// The variant in use: it calls the app's activity by method name. Until `Init` has taken one, such calls are skipped.
class AndroidPluginTool final : public PluginTool {
 public:
  static PluginTool& CreateAndroidPluginTool() { return CreateOnce(&Make<AndroidPluginTool>); }

  /// False off Android, and when the activity has been taken already.
  bool Init() override;
  int InitPlatform() override { return 2; }
  void ReqRechargeMoney(const std::string& roleData, const std::string& payData) override;
  void ShowExitAppDialog();

  void Shake() override { Call("ClickShake"); }
  void GetWifiInfo() override { Call("GetWifiInfo"); }
  void GetBatteryInfo() override { Call("GetBatteryInfo"); }
  void GetURLRoomId() override { Call("GetURLRoomId"); }
  void copyContentToClipboard(Text content) override { Call("copyTextToClipboard", content); }
  void ClickEscape() override { Call("onBackPressed"); }

  void OpenVideoCamera() override { Call("TakePhoto", "video_camera"); }
  void OpenPhotoAlbum() override { Call("TakePhoto", "photo_album"); }
  void OnSelectedPhoto(const std::string& path) override;

  void GetWxUserCode() override { Call("WXLogin"); }
  void SendImgToWX() override;
  void SendScreenShotToWX(int shardType, const std::string& imageName) override {
    Call("SendImgToWX", GetScreenshotPNGPath(imageName), shardType);
  }
  void StartShareRoom(Text title, Text des, Text url) override { Call("StartShareRoom", title, des, url); }
  void StartInvitePlayer(Text title, Text des, Text url) override { Call("StartInvitePlayer", title, des, url); }
  void StartShareSpace(Text title, Text des, Text url) override { Call("StartShareSpace", title, des, url); }

  void RequestPayWaySdk(int payType, Text rechargeId, Text orderInfo, Text appid) override;
  void ReqCancelRechargePay() override;

  void OnYbLogin() override { Call("loginVJSDK"); }
  void OnYbLogout() override { CallForKQ("logoutVJSDK"); }
  void OnGetYBUserToken() override { CallForKQ("GetKQLoginToken"); }
  void OnGetYBUserID() override { CallForKQ("GetKQUID"); }
  void OnGetYBUserName() override { CallForKQ("GetKQUserName"); }
  void OnGetYbAge() override { CallForKQ("GetKQAge"); }
  void OnGetYbChannelId() override { CallForKQ("GetKQChannelId"); }
  void OnYBCongzi(Text productId, Text productName, Text /*productDesc*/, float /*price*/, int /*number*/, float amount,
                  Text orderNo, Text callBackUrl, Text extrasParams) override {
    Call("payVJSDK", orderNo, amount, productId, productName, extrasParams, callBackUrl);
  }

  void ReqOpenAdvert(int adType, Text adUnitId, int orientation, int styleType, Text userId, Text adData,
                     Text callbackData) override;

  void OnXVLogin() override { Call("loginVJSDK"); }
  void OnXVLogout() override { Call("logoutVJSDK"); }
  void OnXVPay(Text /*appStoreId*/, Text productId, Text productName, Text orderId, double price, int count,
               double gold, Text roleId, Text roleName, int roleLv, Text serverId, Text serverName, Text extrasParams,
               Text callbackURL, Text callbackInfo) override {
    Call("OnXVPay", productId, productName, orderId, price, count, gold, roleId, roleName, roleLv, serverId, serverName,
         extrasParams, callbackURL, callbackInfo);
  }
  void ShowXVVideo(int width, int height, int offsetX, int offsetY) override {
    Call("ShowXVVideo", width, height, offsetX, offsetY);
  }
  void HideXVVideo() override { Call("HideXVVideo"); }

  void BIGameLoadStart() override { Call("BIGameLoadStart"); }
  void BIGameLoadOver() override { Call("BIGameLoadOver"); }
  void BILoginEnd(Text jsonData) override { Call("BILoginEnd", jsonData); }
  void BIRoleCreated(Text jsonData) override { Call("BIRoleCreated", jsonData); }
  void BIGameEnter(Text jsonData) override { Call("BIGameEnter", jsonData); }
  void BIRoleLevelUpgrade(Text jsonData) override { Call("BIRoleLevelUpgrade", jsonData); }

 private:
  template <class... Args>
  void Call(const char* method, const Args&... arguments) {
    if (activity) activity->Call(method, {engine::Value(arguments)...});
  }
  /// Only when the player has logged in through the KQ partner.
  void CallForKQ(const char* method);

  std::shared_ptr<engine::Activity> activity;
};
