/*
 * Wires the voice service's reports to script events and drives the service frame by frame.
 * OnCreate adds a forwarding handler to each report it names, and OnUpdate polls the service while
 * _isInRoom is set. EnterRoom and ExitRoom are what change that flag.
 */
#include "platform/voice/gme_manager.h"

#include "engine/core/parse.h"
#include "engine/device/native_bridge.h"
#include "shell/events/host_dispatcher.h"

GMEManager::GMEManager() : voice_(engine::State<engine::NativeBridge>().voice) {}

template <class... Args>
void GMEManager::Forward(engine::Event<Args...>& report, std::string_view event) {
  // The service is shared and may outlive this component, hence the test of self. The handler
  // keeps only a view of the name, so event must refer to text that lives as long as the handler.
  report.Add([self = engine::Ref(*this), event](Args... values) {
    if (self) GameEvent::HostDispatcher::DispatchToLua(event, values...);
  });
}

void GMEManager::OnCreate() {
  SingletonComponent::OnCreate();
  Forward(voice_->onEntered, HostEvent::C2L_GME_ENTER_ROOM_COMPLETE);
  Forward(voice_->onExited, HostEvent::C2L_GME_EXIT_ROOM_COMPLETE);
  // The scripts tell a disconnect from an exit by its two values.
  Forward(voice_->onDisconnected, HostEvent::C2L_GME_EXIT_ROOM_COMPLETE);
  Forward(voice_->onRoomTypeChanged, HostEvent::C2L_GME_ROOM_TYPE_CHANGED);
  Forward(voice_->onMembersChanged, HostEvent::C2L_GME_ENDPOINTS_UPDATE_INFO);
  Forward(voice_->onRecorded, HostEvent::C2L_GME_RECORD_FILE_COMPLETE);
  Forward(voice_->onRecognised, HostEvent::C2L_GME_STREAMING_SPEECH_COMPLETE);
  Forward(voice_->onUploaded, HostEvent::C2L_GME_UPLOAD_FILE_COMPLETE);
  Forward(voice_->onDownloaded, HostEvent::C2L_GME_DOWNLOAD_FILE_COMPLETE);
  Forward(voice_->onPlayed, HostEvent::C2L_GME_PLAY_FILE_COMPLETE);
  Forward(voice_->onTranscribed, HostEvent::C2L_GME_SPEECH_TO_TEXT_COMPLETE);
}

void GMEManager::OnUpdate() {
  if (_isInRoom) voice_->Poll();
}

GMEManager::Bytes GMEManager::GenAuthBuffer(Text appId, Text roomId, Text openId, Text key) {
  return engine::Bytes::Make(voice_->MakeTicket(engine::Parse<int>(appId), roomId, openId, key));
}

int GMEManager::EnterRoom(Text roomId, int roomType, const Bytes& authBuffer) {
  const int result = voice_->EnterRoom(roomId, roomType, engine::Require(authBuffer).data);
  // Other results leave the flag alone, so a failed call made while in a room does not stop the
  // polling.
  if (result == 0) _isInRoom = true;
  return result;
}

int GMEManager::ExitRoom() {
  _isInRoom = false;
  return voice_->ExitRoom();
}
