/*
 * Offers voice rooms and push-to-talk recordings as a flat set of calls, handed on to one shared
 * voice service. Groups of similar calls differ only in a parameter: a Switch picks what is turned
 * on or off, and a Channel picks which level or volume is meant. A return value is the service's
 * answer to the call itself, while later outcomes come as the events that OnCreate wires up. A
 * room session runs from GenAuthBuffer through EnterRoom to ExitRoom. The only state kept here is
 * the service pointer and the flag that gates polling.
 */
#pragma once

#include "engine/core/bytes.h"
#include "engine/device/voice_service.h"
#include "foundation/singleton/singleton_component.h"

/// Voice chat for the scripts. Calls and their result codes pass to and from the voice service unchanged, and its
/// reports become script events. It is polled only from a successful EnterRoom to the next ExitRoom: any report made
/// outside that time, the exit's own included, waits for the next room.
class GMEManager : public Utils::Singleton::SingletonComponent<GMEManager> {
 public:
  using Text = const std::string&;
  using Bytes = std::shared_ptr<engine::Bytes>;
  using Switch = engine::VoiceService::Switch;
  using Channel = engine::VoiceService::Channel;
  using SingletonComponent::Init;

  GMEManager();

  // A declaration of this name hides the base class's Init, which the using-declaration above
  // keeps reachable.
  int Init(Text sdkAppId, Text openID) { return voice_->Init(sdkAppId, openID); }
  int Uninit() { return voice_->Uninit(); }
  // OnFocus uses the same pause state, so a script's pause lasts only until the focus next comes
  // back.
  int Pause() { return voice_->SetPaused(true); }
  int Resume() { return voice_->SetPaused(false); }
  std::string GetSDKVersion() { return voice_->Version(); }
  int SetLogLevel(int levelWrite, int levelPrint) { return voice_->SetLogLevel(levelWrite, levelPrint); }
  int SetLogPath(Text logDir) { return voice_->SetLogFolder(logDir); }
  int CheckMicPermission() { return voice_->MicrophonePermission(); }

  // Rooms.
  Bytes GenAuthBuffer(Text appId, Text roomId, Text openId, Text key);
  int EnterRoom(Text roomId, int roomType, const Bytes& authBuffer);
  int ExitRoom();
  // Asks the service rather than _isInRoom. The two can differ: the flag is set as soon as
  // EnterRoom returns 0, while the completed entry is a separate report, onEntered.
  bool IsRoomEntered() { return voice_->IsInRoom(); }
  int GetRoomType() { return voice_->RoomType(); }
  int ChangeRoomType(int roomtype) { return voice_->ChangeRoomType(roomtype); }
  std::string GetQualityTips() { return voice_->QualityTips(); }
  int EnableMic(bool on) { return voice_->Set(Switch::Microphone, on); }
  // Microphone, Capture and Sending are separate switches, as are Speaker, Playback and Receiving.
  // Nothing here ties them together, so any effect of one on another is up to the service.
  int EnableAudioCaptureDevice(bool on) { return voice_->Set(Switch::Capture, on); }
  int EnableAudioSend(bool on) { return voice_->Set(Switch::Sending, on); }
  int EnableSpeaker(bool on) { return voice_->Set(Switch::Speaker, on); }
  int EnableAudioPlayDevice(bool on) { return voice_->Set(Switch::Playback, on); }
  int EnableAudioRecv(bool on) { return voice_->Set(Switch::Receiving, on); }
  int EnableLoopBack(bool on) { return voice_->Set(Switch::LoopBack, on); }
  int GetMicState() { return voice_->IsOn(Switch::Microphone); }
  int GetSpeakerState() { return voice_->IsOn(Switch::Speaker); }
  bool IsAudioCaptureDeviceEnabled() { return voice_->IsOn(Switch::Capture); }
  bool IsAudioSendEnabled() { return voice_->IsOn(Switch::Sending); }
  bool IsAudioPlayDeviceEnabled() { return voice_->IsOn(Switch::Playback); }
  bool IsAudioRecvEnabled() { return voice_->IsOn(Switch::Receiving); }
  int GetSendStreamLevel() { return voice_->Level(Channel::Sent); }
  int GetRecvStreamLevel(Text openId) { return voice_->MemberLevel(openId); }
  int GetMicLevel() { return voice_->Level(Channel::Microphone); }
  int GetMicVolume() { return voice_->Volume(Channel::Microphone); }
  int SetMicVolume(int volume) { return voice_->SetVolume(Channel::Microphone, volume); }
  int GetSpeakerLevel() { return voice_->Level(Channel::Speaker); }
  int GetSpeakerVolume() { return voice_->Volume(Channel::Speaker); }
  int SetSpeakerVolume(int volume) { return voice_->SetVolume(Channel::Speaker, volume); }
  void AddAudioBlackList(Text openId) { voice_->SetBlocked(openId, true); }
  int RemoveAudioBlackList(Text openId) { return voice_->SetBlocked(openId, false); }

  // Push-to-talk messages.
  int ApplyPTTAuthbuffer(const Bytes& authBuffer) {
    return voice_->ApplyMessageTicket(engine::Require(authBuffer).data);
  }
  int SetMaxMessageLength(int msTime) { return voice_->SetLongestMessage(msTime); }
  int StartRecording(Text fileDir) { return voice_->StartRecording(fileDir); }
  int StartRecordingWithStreamingRecognition(Text filePath, Text speechLanguage, Text translateLanguage) {
    return voice_->StartRecognisedRecording(filePath, speechLanguage, translateLanguage);
  }
  int PauseRecording() { return voice_->SetRecordingPaused(true); }
  int ResumeRecording() { return voice_->SetRecordingPaused(false); }
  int StopRecording() { return voice_->StopRecording(); }
  int CancelRecording() { return voice_->CancelRecording(); }
  // Messages have channels of their own, asked for apart from the room's microphone and speaker.
  int GetPTTMicLevel() { return voice_->Level(Channel::MessageMicrophone); }
  int GetPTTMicVolume() { return voice_->Volume(Channel::MessageMicrophone); }
  int SetPTTMicVolume(int vol) { return voice_->SetVolume(Channel::MessageMicrophone, vol); }
  int GetPTTSpeakerLevel() { return voice_->Level(Channel::MessageSpeaker); }
  int GetPTTSpeakerVolume() { return voice_->Volume(Channel::MessageSpeaker); }
  int SetPTTSpeakerVolume(int vol) { return voice_->SetVolume(Channel::MessageSpeaker, vol); }
  // The result answers the request only; the end of the upload is reported through onUploaded and
  // reaches the scripts as C2L_GME_UPLOAD_FILE_COMPLETE.
  int UploadRecordedFile(Text filePath) { return voice_->Upload(filePath); }
  int DownloadRecordedFile(Text fileID, Text downloadFilePath) { return voice_->Download(fileID, downloadFilePath); }
  int PlayRecordedFile(Text filePath) { return voice_->Play(filePath); }
  int StopPlayFile() { return voice_->StopPlaying(); }
  int GetFileSize(Text filePath) { return voice_->FileSize(filePath); }
  int GetVoiceFileDuration(Text filePath) { return voice_->FileDuration(filePath); }
  int SpeechToText(Text fileID, Text speechLanguage, Text translatelanguage) {
    return voice_->SpeechToText(fileID, speechLanguage, translatelanguage);
  }

 private:
  void OnCreate() override;
  void OnUpdate() override;
  // Losing the focus pauses the whole service, in a room or not, and the result codes are dropped.
  void OnFocus(bool focused) override { focused ? Resume() : Pause(); }

  // Defined in the .cpp file, which is enough while OnCreate there is the caller; a use from
  // another source file would need the definition here.
  template <class... Args>
  void Forward(engine::Event<Args...>& report, std::string_view event);

  // Taken once from engine::NativeBridge by the constructor; a service put there later would not
  // be seen here.
  std::shared_ptr<engine::VoiceService> voice_;
  bool _isInRoom = false;
};
