#pragma once

#include <vector>

#include "engine/core/bytes.h"
#include "engine/core/callback.h"
#include "engine/core/text.h"
#include "engine/math/color.h"
#include "foundation/singleton/singleton_component.h"
#include "shell/events/host_dispatcher.h"

namespace engine {
class AudioSource;
class RawImage;
class Texture2D;
}  // namespace engine

namespace GameBase::LoaderExt {
class SimpleLoader;
}

/// Where the native side talks back: each answer is a message to the method of that name, on the node "Driver". Most
/// become script events. An answer that does not parse throws and raises nothing; one that nobody asked for is
/// handled like any other. The component also draws QR codes, and serves the older voice messages and reports.
class PluginToolCallBack : public GameBase::SingletonExt::SingletonComponent<PluginToolCallBack> {
 public:
  using Text = const engine::MaybeText&;
  using String = const std::string&;
  using Bytes = std::shared_ptr<engine::Bytes>;

  using MessageCallBack = engine::Callback<void(Text msg)>;
  using OnMessageRecorded = engine::Callback<void(String path, String length, Text words, Bytes voice)>;
  using OnReceiveProductReceipt = engine::Callback<void(String productId, String receipt)>;
  using OnReceiveProductResult = engine::Callback<void(int result)>;
  using VersionControCallBack = engine::Callback<>;

  OnMessageRecorded talkWordMessageCallBack;
  MessageCallBack onVolumeChange;
  OnReceiveProductReceipt onReceiveProductReceipt;
  OnReceiveProductResult onReceiveProductResult;
  // Only held for the scripts.
  engine::Callback<void(bool)> InitSdkCallBack;
  VersionControCallBack onVersionContro;

  void AddLuaFuncToReceiveProductReceipt(OnReceiveProductReceipt f) { onReceiveProductReceipt = std::move(f); }
  void AddLuaFuncToReceiveProductResult(OnReceiveProductResult f) { onReceiveProductResult = std::move(f); }
  void AddLuaFuncToVersionControlCallback(VersionControCallBack f) { onVersionContro = std::move(f); }
  /// The JSON object that the scripts attach to the advert being shown.
  void SaveAdvertBackData(Text backData) { advertBackData = backData.value_or(""); }

  // Answers that are passed on as they are.
  void ReceiveIphoneModel(Text text) { Raise(HostEvent::C2L_IPHONE_MODEL, text); }
  void getWxTokenByRefreshToken(Text text) { Raise(HostEvent::C2L_REFRESH_TOKEN_JSON, text); }
  void getWxToken(Text text) { Raise(HostEvent::C2L_GET_TOKEN_JSON, text); }
  void onUserCode(Text text) { Raise(HostEvent::C2L_REQ_GET_WXTOKEN_JSON, text); }
  void OnRequestPermissionsResultCallBack(Text text) { Raise(HostEvent::C2L_REQ_PERMISSION_RESULT, text); }
  void OnYbSDKFuncCallBack(Text text) { Raise(HostEvent::C2L_REQ_SDK_FUNC_CALL, text); }
  void OnYbSDKInitCallBack(Text text) { Raise(HostEvent::C2L_REQ_SDK_INIT, text); }
  void OnYbSDKSwitchAccountCallBack(Text text) { Raise(HostEvent::C2L_REQ_SDK_SWITCH_ACCOUNT, text); }
  void OnYbSDKLoginCallBack(Text text) { Raise(HostEvent::C2L_REQ_SDK_LOGIN, text); }
  void OnYbSDKLogoutCallBack(Text text) { Raise(HostEvent::C2L_REQ_SDK_LOGOUT, text); }
  void OnGetYBUserTokenCallBack(Text text) { Raise(HostEvent::C2L_GET_SDK_LOGIN_TOKEN, text); }
  void OnGetYBUserIdCallBack(Text text) { Raise(HostEvent::C2L_GET_SDK_UID, text); }
  void OnGetYBUserNameCallBack(Text text) { Raise(HostEvent::C2L_GET_SDK_USER_NAME, text); }
  void OnGetYBRealNameCallBack(Text text) { Raise(HostEvent::C2L_GET_SDK_REAL_NAME, text); }
  void OnGetYBAgeCallBack(Text text) { Raise(HostEvent::C2L_GET_SDK_AGE, text); }
  void OnYBCongziCallBack(Text text) { Raise(HostEvent::C2L_REQ_SDK_PAY, text); }
  void OnYBWxInfoCallBack(Text text) { Raise(HostEvent::C2L_REQ_SDK_WX_INFO, text); }
  void OnVJSDKLogout(Text text) { Raise(HostEvent::C2L_REQ_SDK_LOGOUT, text); }
  void OnVJSDKPay(Text text) { Raise(HostEvent::C2L_REQ_SDK_PAY, text); }
  void OnVJSDKVideoError(Text) { Raise(HostEvent::C2L_HIDE_WAIT_PANEL); }

  // Answers that are logged, and passed on as they are. What they hold is logged without its credentials; of the
  // partners' answers, a bare list shows only its first piece, the result code.
  void OnXVSDKLoginCallBack(Text text) { Relay(__func__, HostEvent::C2L_REQ_XV_SDK_LOGIN, text); }
  void OnXVSDKLogoutCallBack(Text text) { Relay(__func__, HostEvent::C2L_REQ_XV_SDK_LOGOUT, text); }
  void OnXVSDKPayCallBack(Text text) { Relay(__func__, HostEvent::C2L_REQ_XV_SDK_PAY, text); }
  void OnPelidoSDKLoginCallBack(Text text) { Relay(__func__, HostEvent::C2L_REQ_PELIDO_SDK_LOGIN, text); }
  void OnPelidoSDKLogoutCallBack(Text text) { Relay(__func__, HostEvent::C2L_REQ_PELIDO_SDK_LOGOUT, text); }
  void OnPelidoSDKPayCallBack(Text text) { Relay(__func__, HostEvent::C2L_REQ_PELIDO_SDK_PAY, text); }
  void OnPelidoSDKQueryPaySupportCallback(Text text) {
    Relay(__func__, HostEvent::C2L_REQ_PELIDO_SDK_QUERY_PAY_SUPPORT, text);
  }
  void OnPelidoSDKRealNameCallback(Text text) { Relay(__func__, HostEvent::C2L_REQ_PELIDO_SDK_REAL_NAME, text); }
  void OnPelidoSDKCheckDeviceRealNameCallback(Text text) {
    Relay(__func__, HostEvent::C2L_REQ_PELIDO_SDK_CHECK_DEVICE_REAL_NAME, text);
  }
  void OnPelidoSDKAntiAddictionCallback(Text text) {
    Relay(__func__, HostEvent::C2L_REQ_PELIDO_SDK_ANTI_ADDICTION, text);
  }
  void OnPelidoSDKRegisterDeepLinkCallback(Text text) {
    Relay(__func__, HostEvent::C2L_REQ_PELIDO_SDK_REGISTER_DEEP_LINK, text);
  }
  void OnVJSDKInit(Text text) { LogAnswer(__func__, text); }
  void ReceiveChargeProductInfos(Text invalidProductIds);

  // Answers that nothing follows from.
  void LoginResult(Text) {}
  void onRefreshUserToken(Text) {}
  void OnCancelWxLogin() {}

  /// The signal strength in dBm, and the network's type code. Both are raised as a level from 0 to 3.
  void WifiInfo(String value);
  void SendNetworkInfo(String value);
  void BatteryInfo(String value);
  void CallEnterGameRoom(Text roomId);
  void OnCallGetPhoto(String imgName);
  /// "notch,left inset,unused,safe width".
  void OnCallBackIsIphoneX(String resultStr);
  void OnCallBackIsIpad(String resultStr);

  void OnGetYBChannelIdCallBack(Text resultStr);
  void OnGetYBChannelTypeCallBack(int value);
  void OnGetYbCPSChannelIdCallBack(Text resultStr);
  void OnVJSDKLogin(String resultStr);
  void OnAdvertCallBack(String resultStr);

  /// "result,product id".
  void ReceiveBuyProductResult(String resultAndId);
  void ReceiveBuyProductReceipt(Text receipt);
  void CallSerIOSBuyProductRes(Text productId, Text receipt, bool isSendBox, Text severTime);
  // The outcome of a WeChat payment as well as of an Alipay one.
  void onAlipayReturnFunc(Text payData) { ReportPayment(payData, 1); }
  void onAlipayReturnFailFunc(Text) { ReportPayment("", 0); }

  /// Redraws, and gives, the one texture that all callers share. It exists from the component's first frame.
  std::shared_ptr<engine::Texture2D> SetQCodeImage(Text url);
  void SetQCodeImageByUrl(engine::RawImage& image, Text url);
  /// In a texture of its own, with `icon` in the middle.
  void SetQCodeImageByUrl(engine::RawImage& image, const engine::Texture2D& icon, String url);
  /// Upright, as rows from the bottom.
  static std::vector<engine::Color32> Encode(String text, int width, int height);
  /// Gives `image` a new texture, of the code turned a quarter turn with `icon` over its middle.
  static void GenerateQRImage(String content, int width, int height, engine::RawImage& image,
                              const engine::Texture2D& icon);

  // The older voice messages, which the native side records and plays. One is put together at a time.
  engine::Ref<engine::AudioSource> IosVoice;
  std::string m_strTalkPath;
  engine::MaybeText m_strContent = "";
  int m_talkTime = 0;

  void AddLuaFuncToTalkEndCallback(engine::Callback<void(String length, Text words, Bytes voice)> f);
  void AddLuaFuncToVolumeChangeCallback(MessageCallBack f) { onVolumeChange = std::move(f); }
  void GetTalkDir(String dir);
  void TalkWordStart(Text) { m_strContent = ""; }
  void TalkWordMessage(Text msg) { m_strContent = m_strContent.value_or("") + msg.value_or(""); }
  void TalkTime(String timeLong);
  /// A message without words is dropped.
  void TalkWordEnd(String path);
  void VoiceVolume(Text volume) { onVolumeChange(volume); }
  bool VoiceFileExists(unsigned voiceId) const;
  /// Also silences the game, until FirstVoiceCallBack or the end of a VoiceCallBack.
  void WriteVoiceToFile(Bytes bytes);
  /// Plays a file of the persistent data folder through the engine.
  void VoiceCallBack(String fileName);
  void FirstVoiceCallBack(Text);
  void OnStartPlayVoice(Text) { Raise(HostEvent::C2L_START_PLAY_VOICE); }
  void OnPlaySoundComplete(Text);
  void OnPlaySoundError(Text err);

  // The device and player reports, which are never sent. A list with too few pieces throws.
  void UpdateVersion(Text version, Text openId, Text postUrl);
  void UpdataPostUrl(Text postUrl) { _PostUrl = postUrl; }
  void NoticePhoneData(String value);
  void RefreshPhoneData() { NoticePhoneData(_phoneDataValue); }
  void SendPlayerPostData(String value);
  const std::string& GetPhoneData() const { return _phoneDataValue; }
  /// True while the data has yet to be got.
  bool CheckIsGetPhoneData() const { return _phoneDataValue.empty(); }
  static std::string GetPhoneOs() { return "Android"; }
  /// Every byte, as "%" and two digits.
  static std::string UrlEncode(std::string_view str);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  static void Raise(std::string_view event, const engine::Value& payload = {}) {
    GameEvent::HostDispatcher::DispatchToLua(event, payload);
  }
  static void LogAnswer(std::string_view answer, Text text);
  static void Relay(std::string_view answer, std::string_view event, Text text);
  static void ReportPayment(Text text, int result);
  void PlayVoice(String fileName, std::string_view bytes);

  engine::Ref<GameBase::LoaderExt::SimpleLoader> _simpleLoader;
  std::shared_ptr<engine::Texture2D> Qcoded;
  std::string _buyProductId;
  std::string advertBackData;
  std::string m_armName = "audio";
  std::string _phoneDataValue;
  engine::MaybeText _Version = "1.0.0.0", _OpenId = "", _PostUrl = "";
};
