#include "platform/bindings.h"

#include "engine/core/describe.h"
#include "platform/pay/purchase_ser_post.h"
#include "platform/voice/gme_manager.h"

namespace {

using engine::Overload;
using String = const std::string&;

void RegisterPayTypes(engine::Types& types) {
  types.Class<JsonAnswer>("JsonAnswer")
      .Method("__index", &JsonAnswer::operator[])
      .Method("__tostring", &JsonAnswer::Text);

  types.Singleton<PurchaseSerPost>("PurchaseSerPost")
      .Method("CallWXPrepay", &PurchaseSerPost::CallWXPrepay)
      .Method("CallOnPrepay", &PurchaseSerPost::CallOnPrepay)
      .Method("CallPayWXFunc", &PurchaseSerPost::CallPayWXFunc)
      .Method("CallPayAlipayFunc", &PurchaseSerPost::CallPayAlipayFunc)
      .Method("CallAndroidPayBackUrl", &PurchaseSerPost::CallAndroidPayBackUrl)
      .Method("CallIOSPrepay", &PurchaseSerPost::CallIOSPrepay)
      .Method("OnAwakeUpIOSPrepay", &PurchaseSerPost::OnAwakeUpIOSPrepay)
      .Method("CallOnCheckIOSVoucher", &PurchaseSerPost::CallOnCheckIOSVoucher)
      .Method("CallBindingShareGoldCode", &PurchaseSerPost::CallBindingShareGoldCode)
      .Method("CallFeedbackQuestion", &PurchaseSerPost::CallFeedbackQuestion)
      .Method("CallOnCancelPay", &PurchaseSerPost::CallOnCancelPay)
      .Method("CallOnFinishPay", &PurchaseSerPost::CallOnFinishPay)
      .Method("CallSerPost", Overload<String, String>(&PurchaseSerPost::CallSerPost))
      .Method("CallSerPost", Overload<PurchaseSerPost::Text, String, PurchaseSerPost::OnAnswer, String>(
                                 &PurchaseSerPost::CallSerPost));
}

void RegisterVoiceTypes(engine::Types& types) {
  types.Singleton<GMEManager>("GMEManager")
      .Method("Init", Overload<String, String>(&GMEManager::Init))
      .Method("GenAuthBuffer", &GMEManager::GenAuthBuffer)
      .Method("EnterRoom", &GMEManager::EnterRoom)
      .Method("ExitRoom", &GMEManager::ExitRoom)
      .Method("Uninit", &GMEManager::Uninit)
      .Method("GetSDKVersion", &GMEManager::GetSDKVersion)
      .Method("SetLogLevel", &GMEManager::SetLogLevel)
      .Method("SetLogPath", &GMEManager::SetLogPath)
      .Method("CheckMicPermission", &GMEManager::CheckMicPermission)
      .Method("IsRoomEntered", &GMEManager::IsRoomEntered)
      .Method("GetRoomType", &GMEManager::GetRoomType)
      .Method("ChangeRoomType", &GMEManager::ChangeRoomType)
      .Method("GetQualityTips", &GMEManager::GetQualityTips)
      .Method("EnableMic", &GMEManager::EnableMic)
      .Method("EnableAudioCaptureDevice", &GMEManager::EnableAudioCaptureDevice)
      .Method("EnableAudioSend", &GMEManager::EnableAudioSend)
      .Method("EnableSpeaker", &GMEManager::EnableSpeaker)
      .Method("EnableAudioPlayDevice", &GMEManager::EnableAudioPlayDevice)
      .Method("EnableAudioRecv", &GMEManager::EnableAudioRecv)
      .Method("EnableLoopBack", &GMEManager::EnableLoopBack)
      .Method("GetMicState", &GMEManager::GetMicState)
      .Method("GetSpeakerState", &GMEManager::GetSpeakerState)
      .Method("IsAudioCaptureDeviceEnabled", &GMEManager::IsAudioCaptureDeviceEnabled)
      .Method("IsAudioSendEnabled", &GMEManager::IsAudioSendEnabled)
      .Method("IsAudioPlayDeviceEnabled", &GMEManager::IsAudioPlayDeviceEnabled)
      .Method("IsAudioRecvEnabled", &GMEManager::IsAudioRecvEnabled)
      .Method("GetSendStreamLevel", &GMEManager::GetSendStreamLevel)
      .Method("GetRecvStreamLevel", &GMEManager::GetRecvStreamLevel)
      .Method("GetMicLevel", &GMEManager::GetMicLevel)
      .Method("GetMicVolume", &GMEManager::GetMicVolume)
      .Method("SetMicVolume", &GMEManager::SetMicVolume)
      .Method("GetSpeakerLevel", &GMEManager::GetSpeakerLevel)
      .Method("GetSpeakerVolume", &GMEManager::GetSpeakerVolume)
      .Method("SetSpeakerVolume", &GMEManager::SetSpeakerVolume)
      .Method("AddAudioBlackList", &GMEManager::AddAudioBlackList)
      .Method("RemoveAudioBlackList", &GMEManager::RemoveAudioBlackList)
      .Method("ApplyPTTAuthbuffer", &GMEManager::ApplyPTTAuthbuffer)
      .Method("SetMaxMessageLength", &GMEManager::SetMaxMessageLength)
      .Method("StartRecording", &GMEManager::StartRecording)
      .Method("StartRecordingWithStreamingRecognition", &GMEManager::StartRecordingWithStreamingRecognition)
      .Method("PauseRecording", &GMEManager::PauseRecording)
      .Method("ResumeRecording", &GMEManager::ResumeRecording)
      .Method("StopRecording", &GMEManager::StopRecording)
      .Method("CancelRecording", &GMEManager::CancelRecording)
      .Method("GetPTTMicLevel", &GMEManager::GetPTTMicLevel)
      .Method("GetPTTMicVolume", &GMEManager::GetPTTMicVolume)
      .Method("SetPTTMicVolume", &GMEManager::SetPTTMicVolume)
      .Method("GetPTTSpeakerLevel", &GMEManager::GetPTTSpeakerLevel)
      .Method("GetPTTSpeakerVolume", &GMEManager::GetPTTSpeakerVolume)
      .Method("SetPTTSpeakerVolume", &GMEManager::SetPTTSpeakerVolume)
      .Method("UploadRecordedFile", &GMEManager::UploadRecordedFile)
      .Method("DownloadRecordedFile", &GMEManager::DownloadRecordedFile)
      .Method("PlayRecordedFile", &GMEManager::PlayRecordedFile)
      .Method("StopPlayFile", &GMEManager::StopPlayFile)
      .Method("GetFileSize", &GMEManager::GetFileSize)
      .Method("GetVoiceFileDuration", &GMEManager::GetVoiceFileDuration)
      .Method("SpeechToText", &GMEManager::SpeechToText);
}

}  // namespace

void RegisterPlatformTypes(engine::Types& types) {
  RegisterBridgeTypes(types);
  RegisterPayTypes(types);
  RegisterVoiceTypes(types);
}
