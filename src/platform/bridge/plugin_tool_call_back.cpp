#include "platform/bridge/plugin_tool_call_back.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "characters/audio/audio_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/parse.h"
#include "engine/device/paths.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/graphics/image.h"
#include "foundation/files/file_tools.h"
#include "platform/bridge/data_file.h"
#include "platform/bridge/json_answer.h"
#include "platform/bridge/plugin_tool.h"
#include "platform/bridge/qr_code.h"
#include "platform/bridge/voice_timer.h"
#include "platform/pay/purchase_ser_post.h"
#include "shell/web/secrets.h"
#include "shell/web/simple_loader.h"
#include "ui/layers/ui_global.h"
#include "ui/layers/ui_layer_tree.h"

namespace {

namespace FileTools = GameBase::FileExt::FileTools;
using engine::At;
using engine::LogInfo;
using engine::Parse;
using UI::UIFramework::UIGlobal;

constexpr int kQrCodeSize = 256;
constexpr int kDeviceDataPieces = 11;
constexpr int kPlayerDataPieces = 18;

void RequirePieces(const std::string& list, int count) {
  const std::vector<std::string> pieces = engine::Split(list, ",");
  At(pieces, count - 1);
}

void ResumeSound() { AudioManager::Instance().ResumeAllMusicAndSound(); }

}  // namespace

void PluginToolCallBack::OnCreate() {
  SingletonComponent::OnCreate();
  m_strTalkPath = engine::State<engine::Paths>().persistentData + "/Voice";
  PluginTool::Instance()->GetVoicePath();
}

void PluginToolCallBack::OnStart() { Qcoded = std::make_shared<engine::Texture2D>(kQrCodeSize, kQrCodeSize); }

void PluginToolCallBack::OnUpdate() { VoiceTimer::Update(); }

void PluginToolCallBack::LogAnswer(std::string_view answer, Text text) {
  LogInfo(fmt::format("{}: {}", answer, Tools::Web::PartnerAnswerWithoutSecrets(text.value_or(""))));
}

void PluginToolCallBack::Relay(std::string_view answer, std::string_view event, Text text) {
  LogAnswer(answer, text);
  Raise(event, text);
}

// The device.

void PluginToolCallBack::WifiInfo(String value) {
  const int strength = Parse<int>(value);
  Raise(HostEvent::C2L_WIFI_INFO, strength >= -50 ? 3 : strength >= -70 ? 2 : 1);
}

void PluginToolCallBack::SendNetworkInfo(String value) {
  Raise(HostEvent::C2L_WIFI_INFO, engine::Clamp(Parse<int>(value), 0, 3));
}

void PluginToolCallBack::BatteryInfo(String value) { Raise(HostEvent::C2L_BATTERY_CHANGE, Parse<float>(value)); }

void PluginToolCallBack::CallEnterGameRoom(Text roomId) {
  if (!engine::IsAbsentOrEmpty(roomId) && roomId != "0") Raise(HostEvent::C2L_CLICK_URL, Parse<int>(*roomId));
}

void PluginToolCallBack::OnCallGetPhoto(String imgName) { PluginTool::Instance()->OnSelectedPhoto(imgName); }

void PluginToolCallBack::OnCallBackIsIphoneX(String resultStr) {
  const std::vector<std::string> pieces = engine::Split(resultStr, ",");
  UIGlobal& metrics = UIGlobal::Instance();
  metrics.IsIphoneX = pieces[0] == "true";
  const float left = Parse<float>(At(pieces, 1));
  const float width = Parse<float>(At(pieces, 3));
  metrics.IphoneXSafeAreaLeft = left;
  metrics.IphoneXSafeAreaRight = metrics.iphoneXScreenWidth - (left + width);
}

void PluginToolCallBack::OnCallBackIsIpad(String resultStr) {
  const bool tablet = Parse<int>(resultStr) == 1;
  UIGlobal::Instance().IsIpad = tablet;
  if (!tablet) return;
  UI::UIFramework::UILayerTree::Instance().GuiRootCanvas->GetComponent<engine::CanvasScaler>()->matchWidthOrHeight = 0;
}

// The partners.

void PluginToolCallBack::OnGetYBChannelIdCallBack(Text resultStr) {
  PluginTool::Instance()->YbSDKChannelId = resultStr;
  Raise(HostEvent::C2L_GET_SDK_CHANNEL, resultStr);
}

void PluginToolCallBack::OnGetYBChannelTypeCallBack(int value) {
  PluginTool::Instance()->YbSDKChannelType = value;
  Raise(HostEvent::C2L_GET_SDK_CHANNEL_TYPE, value);
}

void PluginToolCallBack::OnGetYbCPSChannelIdCallBack(Text resultStr) {
  PluginTool::Instance()->YbSDKCPSChannelId = resultStr;
  Raise(HostEvent::C2L_GET_SDK_CPS_CHANNEL, resultStr);
}

void PluginToolCallBack::OnVJSDKLogin(String resultStr) {
  const auto report = JsonAnswer::Parse(resultStr);
  Raise(HostEvent::C2L_REQ_SDK_LOGIN, CompactJson({{"code", report->IntOf("code")},
                                                   {"userId", report->TextOf("userId")},
                                                   {"channel", report->TextOf("channel")}}));
}

void PluginToolCallBack::OnAdvertCallBack(String resultStr) {
  const auto report = JsonAnswer::Parse(resultStr);
  const auto attached = JsonAnswer::Parse(advertBackData);
  const std::string result = CompactJson({{"adType", report->IntOf("adType")},
                                          {"adUnitId", report->TextOf("adUnitId")},
                                          {"eventType", report->IntOf("eventType")},
                                          {"Token", attached->TextOf("Token")},
                                          {"AdvertObject", attached->TextOf("AdvertObject")},
                                          {"AdvertFuncType", attached->IntOf("AdvertFuncType")},
                                          {"AdvertFuncId", attached->IntOf("AdvertFuncId")}});
  LogInfo(" 广告结果----- " + Tools::Web::WithoutSecrets(result));
  Raise(HostEvent::C2L_ADVERT_RESULT, result);
}

// Purchases.

void PluginToolCallBack::ReceiveChargeProductInfos(Text invalidProductIds) {
  LogInfo("ReceiveChargeProductInfos invalid ids = " + Tools::Web::WithoutSecrets(invalidProductIds.value_or("")));
  Raise(HostEvent::C2L_IOS_IPA_PRODUCT, invalidProductIds);
}

void PluginToolCallBack::ReceiveBuyProductResult(String resultAndId) {
  const std::vector<std::string> pieces = engine::Split(resultAndId, ",");
  const int result = Parse<int>(pieces[0]);
  _buyProductId = At(pieces, 1);
  LogInfo(fmt::format("ReceiveBuyProductResult result = {},  id = {}", result, _buyProductId));
  if (result == 1) LogInfo("购买商品成功！id = " + _buyProductId);
  onReceiveProductResult(result);
}

void PluginToolCallBack::ReceiveBuyProductReceipt(Text receipt) {
  if (engine::IsAbsentOrEmpty(receipt)) return;
  onReceiveProductReceipt(_buyProductId, *receipt);
  _buyProductId.clear();
}

void PluginToolCallBack::CallSerIOSBuyProductRes(Text productId, Text receipt, bool isSendBox, Text severTime) {
  PurchaseSerPost::Instance()->CallOnCheckIOSVoucher(productId, receipt, isSendBox, severTime);
}

void PluginToolCallBack::ReportPayment(Text text, int result) {
  // The player may have paid, so the server must hear of it even when a script's handler fails.
  engine::Guarded([result] { Raise(HostEvent::C2L_NOTICE_PAY_RESULT, result); });
  PurchaseSerPost::Instance()->CallAndroidPayBackUrl(text, result);
}

// QR codes.

std::shared_ptr<engine::Texture2D> PluginToolCallBack::SetQCodeImage(Text url) {
  if (url) {
    engine::Texture2D& texture = engine::Require(Qcoded);
    texture.SetPixels(Encode(*url, texture.width(), texture.height()));
    texture.Apply();
  }
  return Qcoded;
}

void PluginToolCallBack::SetQCodeImageByUrl(engine::RawImage& image, Text url) { image.SetTexture(SetQCodeImage(url)); }

void PluginToolCallBack::SetQCodeImageByUrl(engine::RawImage& image, const engine::Texture2D& icon, String url) {
  GenerateQRImage(url, kQrCodeSize, kQrCodeSize, image, icon);
}

std::vector<engine::Color32> PluginToolCallBack::Encode(String text, int width, int height) {
  return QrCode::Encode(text, width, height);
}

void PluginToolCallBack::GenerateQRImage(String content, int width, int height, engine::RawImage& image,
                                         const engine::Texture2D& icon) {
  image.SetTexture(QrCode::GenerateQRImage(content, width, height, icon));
}

// The older voice messages.

void PluginToolCallBack::AddLuaFuncToTalkEndCallback(engine::Callback<void(String, Text, Bytes)> f) {
  LogInfo("AddLuaFuncToTalkEndCallback");
  talkWordMessageCallBack = [f](String path, String length, Text words, Bytes voice) {
    LogInfo("A voice message has been recorded to " + path);
    f(length, words, voice);
  };
}

void PluginToolCallBack::GetTalkDir(String dir) {
  m_strTalkPath = dir;
  FileTools::CreateDirectory(dir);
}

void PluginToolCallBack::TalkTime(String timeLong) { m_talkTime = Parse<int>(timeLong); }

void PluginToolCallBack::TalkWordEnd(String path) {
  const Bytes voice = engine::Bytes::Make(engine::ReadFile(path));
  if (!engine::IsAbsentOrEmpty(m_strContent))
    talkWordMessageCallBack(path, std::to_string(m_talkTime), m_strContent, voice);
  m_talkTime = 0;
  m_strContent = "";
}

bool PluginToolCallBack::VoiceFileExists(unsigned voiceId) const {
  return FileTools::IsExistFile(fmt::format("{}/{}.amr", m_strTalkPath, voiceId));
}

void PluginToolCallBack::WriteVoiceToFile(Bytes bytes) {
  const std::string path = m_strTalkPath + "/" + m_armName + ".amr";
  LogInfo("WriteVoiceToFile path = " + path);
  engine::WriteFileAtomically(path, engine::Require(bytes).data);
  AudioManager::Instance().StopAllMusicAndSound();
  PluginTool::Instance()->PlayRecordVoice(m_armName);
}

void PluginToolCallBack::VoiceCallBack(String fileName) {
  const auto path = DataFilePath(fileName);
  if (!path) return;
  if (!IosVoice) IosVoice = engine::Node::Create("IOSVoice").AddComponent<engine::AudioSource>();
  // The scripts may have put a source of their own there.
  _simpleLoader = IosVoice->node().GetOrAddComponent<GameBase::LoaderExt::SimpleLoader>();
  _simpleLoader->Load("file:///" + *path, [self = engine::Ref(*this), fileName](const engine::WebRequest& file) {
    if (self && self->IosVoice) self->PlayVoice(fileName, file.bytes());
  });
}

void PluginToolCallBack::PlayVoice(String fileName, std::string_view bytes) {
  const auto clip = engine::AudioClip::Decode(fileName, bytes);
  IosVoice->SetClip(clip);
  IosVoice->Play();
  VoiceTimer::AddTimer(clip->length(), &ResumeSound, false);
  Raise(HostEvent::C2L_START_PLAY_VOICE);
}

void PluginToolCallBack::FirstVoiceCallBack(Text) { ResumeSound(); }

void PluginToolCallBack::OnPlaySoundComplete(Text) { PluginTool::Instance()->ReleaseSoundResource(); }

void PluginToolCallBack::OnPlaySoundError(Text err) {
  LogInfo("播放声音报错>>>>>>>>>>" + Tools::Web::WithoutSecrets(err.value_or("")));
}

// The reports.

void PluginToolCallBack::UpdateVersion(Text version, Text openId, Text postUrl) {
  _Version = version;
  _OpenId = openId;
  _PostUrl = postUrl;
}

void PluginToolCallBack::NoticePhoneData(String value) {
  RequirePieces(value, kDeviceDataPieces);
  _phoneDataValue = value;
}

void PluginToolCallBack::SendPlayerPostData(String value) { RequirePieces(value, kPlayerDataPieces); }

std::string PluginToolCallBack::UrlEncode(std::string_view str) {
  std::string encoded;
  for (const unsigned char byte : str) encoded += fmt::format("%{:02x}", byte);
  return encoded;
}
