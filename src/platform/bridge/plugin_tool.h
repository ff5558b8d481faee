#pragma once

#include <memory>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/text.h"

class ScreenShotTool;

namespace engine {
class Image;
class Texture2D;
}  // namespace engine

/// The one door to the phone's native side. No operation gives that side's answer: it comes later, to
/// PluginToolCallBack. This base takes screenshots and talks to the pay server; for all else it does nothing, and a
/// variant overrides what its phone offers.
class PluginTool : public engine::Object {
 public:
  using Text = const engine::MaybeText&;
  using ScreenshotCallback = engine::Callback<void(const std::string&, std::shared_ptr<engine::Texture2D>)>;

  /// Empty until a variant has been created. The first one created stays for the run.
  static engine::Ref<PluginTool> Instance();
  static PluginTool& CreatePluginTool() { return CreateOnce(&Make<PluginTool>); }

  // What the partner's SDK has last reported.
  engine::MaybeText YbSDKChannelId;
  int YbSDKChannelType = 0;
  engine::MaybeText YbSDKCPSChannelId;

  virtual bool Init() { return true; }
  /// Tells the scripts which variant this is.
  virtual int InitPlatform() { return 1; }
  void InitConfig() { GetVoicePath(); }

  // Screenshots.
  virtual std::string GetScreenshotPath();
  virtual std::string GetDefaultScreenshotPNGPath() { return GetScreenshotPNGPath(_screenshotName); }
  virtual std::string GetScreenshotPNGPath(const std::string& name) { return GetScreenshotPath() + "/" + name; }
  /// On the node "Driver", where it is added when missing.
  virtual ScreenShotTool& GetScreenShotTool();
  /// Removes the default screenshot and takes a new one at the end of the frame. It is written to that file only
  /// when there is no `onFinish` to hand it to.
  virtual void DoScreenshot(ScreenshotCallback onFinish);
  virtual void DoScreenshotWithQRCode() { DoScreenshot(&OnFinishScreenshot); }
  /// Shows the default screenshot, if there is one.
  virtual void SetScreenshotImage(engine::Image* image);
  static void OnFinishScreenshot(const std::string& path, std::shared_ptr<engine::Texture2D> texture);

  // The pay server: see PurchaseSerPost.
  virtual void ReqRechargeMoney(const std::string& roleData, const std::string& payData);
  virtual void ReqAwakeUpPaySDK();
  virtual void ReqFeedbackQuestion(const std::string& postUrl, Text platform_ident, Text service_ident, Text roleUid,
                                   Text wx_uuid, Text wx_name, Text wx_img, Text error_title, Text error_desc,
                                   Text img_base, Text token);
  virtual void ReqBindingShareGoldCode(const std::string& postUrl, const std::string& roleUid, Text unionId,
                                       Text wxNickName, Text wxHeadImg);

  // The device.
  virtual void DoInitAfterUserAgreen() {}
  virtual void CheckSelfPermission() {}
  virtual void Shake() {}
  virtual void GetWifiInfo() {}
  virtual void GetBatteryInfo() {}
  virtual void GetPhoneModel() {}
  virtual void ReqGetPhoneData(Text /*eventName*/) {}
  virtual void ReqCheckIsIpad() {}
  virtual void GetURLRoomId() {}
  virtual void copyContentToClipboard(Text /*content*/) {}
  virtual void ClickEscape() {}

  // Photos.
  virtual void OpenVideoCamera() {}
  virtual void OpenPhotoAlbum() {}
  virtual void OnSelectedPhoto(const std::string& /*path*/) {}

  // The older voice messages.
  virtual void GetVoicePath() {}
  virtual void StartToRecordVoice() {}
  virtual void StopTalk() {}
  virtual void PlayRecordVoice(Text /*id*/) {}
  virtual void StopPlayRecordVoice(Text /*id*/) {}
  virtual void PlayLocalVoice() {}
  virtual void ReleaseSoundResource() {}

  // WeChat.
  virtual void GetWxUserCode() {}
  virtual void GetAccessTokenSuccess() {}
  virtual void ResetWxAuthorization() {}
  virtual void SendImgToWX() {}
  virtual void SendScreenShotToWX(int /*shardType*/, const std::string& /*imageName*/) {}
  virtual void StartShareRoom(Text /*title*/, Text /*des*/, Text /*url*/) {}
  virtual void StartInvitePlayer(Text /*title*/, Text /*des*/, Text /*url*/) {}
  virtual void StartShareSpace(Text /*title*/, Text /*des*/, Text /*url*/) {}

  // Purchases.
  virtual void InitIAPManager() {}
  virtual void RequestProductInfos(Text /*productIds*/) {}
  virtual void BuyProduct(Text /*productId*/) {}
  virtual void RequestPayWaySdk(int /*payType*/, Text /*rechargeId*/, Text /*orderInfo*/, Text /*appid*/) {}
  virtual void ReqCancelRechargePay() {}

  // The YB, VJ and KQ partners.
  virtual void InitYBSDK() {}
  virtual void OnInitYbSDK(Text /*sdkId*/) {}
  virtual void OnInitYbSDKAd(Text /*adId*/) {}
  virtual void OnYbLogin() {}
  virtual void OnYbLogout() {}
  virtual void OnYBCenter() {}
  virtual void OnYbUpdateRole(Text /*roleId*/, Text /*roleName*/, Text /*serverName*/, Text /*roleLevel*/,
                              Text /*vipLevel*/, Text /*gameRoleBalance*/, Text /*partyName*/, Text /*serverID*/,
                              Text /*roleCreateTime*/, Text /*gameRoleGender*/, Text /*gameRolePower*/,
                              Text /*partyId*/, Text /*professionId*/, Text /*profession*/, Text /*partyRoleId*/,
                              Text /*partyRoleName*/, Text /*friendlist*/, int /*callFunc*/) {}
  virtual void OnGetYBUserToken() {}
  virtual void OnGetYBUserID() {}
  virtual void OnGetYBUserName() {}
  virtual void OnGetYbRealName() {}
  virtual void OnGetYbAge() {}
  virtual void OnReqYbRealName() {}
  virtual void OnGetYbChannelId() {}
  virtual void OnYBCongzi(Text /*productId*/, Text /*productName*/, Text /*productDesc*/, float /*price*/,
                          int /*number*/, float /*amount*/, Text /*orderNo*/, Text /*callBackUrl*/,
                          Text /*extrasParams*/) {}
  virtual void OnYbWxInfo() {}

  // Adverts.
  virtual void OnInitAdvertRewarded(Text /*adUnitId*/) {}
  virtual void ReqOpenAdvert(int /*adType*/, Text /*adUnitId*/, int /*orientation*/, int /*styleType*/, Text /*userId*/,
                             Text /*adData*/, Text /*callbackData*/) {}
  virtual void ReqPreloadAdvert(int /*adType*/, Text /*adUnitId*/, int /*orientation*/, int /*styleType*/,
                                Text /*userId*/, Text /*adData*/) {}

  // The XV partner.
  virtual void OnXVLogin() {}
  virtual void OnXVLogout() {}
  virtual void OnXVPay(Text /*appStoreId*/, Text /*productId*/, Text /*productName*/, Text /*orderId*/,
                       double /*price*/, int /*count*/, double /*gold*/, Text /*roleId*/, Text /*roleName*/,
                       int /*roleLv*/, Text /*serverId*/, Text /*serverName*/, Text /*extrasParams*/,
                       Text /*callbackURL*/, Text /*callbackInfo*/) {}
  virtual void OnXVUploadRoleInfo(Text /*roleId*/, Text /*roleName*/, Text /*roleLevel*/, Text /*money*/,
                                  Text /*serverId*/, Text /*serverName*/, Text /*gameVersion*/) {}
  virtual void ShowXVVideo(int /*width*/, int /*height*/, int /*offsetX*/, int /*offsetY*/) {}
  virtual void HideXVVideo() {}

  // Analytics.
  virtual void BIGameLoadStart() {}
  virtual void BIGameLoadOver() {}
  virtual void BILoginEnd(Text /*jsonData*/) {}
  virtual void BIRoleCreated(Text /*jsonData*/) {}
  virtual void BIGameEnter(Text /*jsonData*/) {}
  virtual void BIRoleLevelUpgrade(Text /*jsonData*/) {}

 protected:
  template <class Variant>
  static std::shared_ptr<PluginTool> Make() {
    return std::make_shared<Variant>();
  }
  static PluginTool& CreateOnce(std::shared_ptr<PluginTool> (*make)());

 private:
  std::string _screenshotName = "ScreenShotDefault.png";
};
