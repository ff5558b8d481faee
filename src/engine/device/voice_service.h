#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"

namespace engine {

/// Live talk in rooms, and voice messages that are recorded, passed on, played and turned into text. An operation
/// gives 0 for success or else a code of the service's own. What takes time ends in a report, and reports fire only
/// inside `Poll`, in order.
class VoiceService {
 public:
  using Text = const std::string&;

  /// Microphone stands for Capture and Sending together, and Speaker for Playback and Receiving.
  enum class Switch { Microphone, Capture, Sending, Speaker, Playback, Receiving, LoopBack };
  enum class Channel { Microphone, Sent, Speaker, MessageMicrophone, MessageSpeaker };

  virtual ~VoiceService() = default;

  virtual int Init(Text appId, Text openId) = 0;
  virtual int Uninit() = 0;
  virtual void Poll() = 0;
  virtual int SetPaused(bool paused) = 0;
  virtual std::string Version() const = 0;
  virtual int SetLogLevel(int written, int printed) = 0;
  virtual int SetLogFolder(Text folder) = 0;
  virtual int MicrophonePermission() const = 0;
  virtual std::string MakeTicket(int appId, Text roomId, Text openId, Text key) const = 0;

  virtual int EnterRoom(Text roomId, int roomType, Text ticket) = 0;
  virtual int ExitRoom() = 0;
  virtual bool IsInRoom() const = 0;
  virtual int RoomType() const = 0;
  virtual int ChangeRoomType(int roomType) = 0;
  virtual std::string QualityTips() const = 0;

  virtual int Set(Switch which, bool on) = 0;
  virtual bool IsOn(Switch which) const = 0;
  virtual int SetVolume(Channel channel, int volume) = 0;
  virtual int Volume(Channel channel) const = 0;
  virtual int Level(Channel channel) const = 0;
  virtual int MemberLevel(Text openId) const = 0;
  virtual int SetBlocked(Text openId, bool blocked) = 0;

  virtual int ApplyMessageTicket(Text ticket) = 0;
  virtual int SetLongestMessage(int milliseconds) = 0;
  virtual int StartRecording(Text path) = 0;
  virtual int StartRecognisedRecording(Text path, Text language, Text translation) = 0;
  virtual int SetRecordingPaused(bool paused) = 0;
  virtual int StopRecording() = 0;
  virtual int CancelRecording() = 0;
  virtual int Upload(Text path) = 0;
  virtual int Download(Text fileId, Text path) = 0;
  virtual int Play(Text path) = 0;
  virtual int StopPlaying() = 0;
  virtual int FileSize(Text path) const = 0;
  /// In milliseconds.
  virtual int FileDuration(Text path) const = 0;
  virtual int SpeechToText(Text fileId, Text language, Text translation) = 0;

  Event<int, Text> onEntered;  ///< A code and its explanation.
  Event<> onExited;
  Event<int, Text> onDisconnected;  ///< A code and its explanation.
  Event<int> onRoomTypeChanged;
  Event<int, int, const std::vector<std::string>&> onMembersChanged;  ///< What happened, to how many, and to whom.

  // Each starts with a code.
  Event<int, Text> onRecorded;                ///< The path.
  Event<int, Text, Text, Text> onRecognised;  ///< The file id, the path and the words.
  Event<int, Text, Text> onUploaded;          ///< The path and the file id.
  Event<int, Text, Text> onDownloaded;        ///< The path and the file id.
  Event<int, Text> onPlayed;                  ///< The path.
  Event<int, Text, Text> onTranscribed;       ///< The file id and the words.
};

}  // namespace engine
