#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "engine/device/voice_service.h"

namespace engine {

/// Stands in for a voice service. It keeps all the state and makes every report, but it reaches no server and no
/// microphone: the player is alone in each room, a recording is silence of the right length, and it has no words.
class LocalVoiceService final : public VoiceService {
 public:
  enum Code { kOk, kNotInitialised, kWrongState, kBadArgument, kNoSuchFile, kCannotWrite, kDisconnected };
  static constexpr int kMemberEntered = 1;

  /// Drops the player from the room, as a failing network does.
  void Disconnect();
  bool paused() const { return paused_; }

  int Init(Text appId, Text openId) override;
  int Uninit() override;
  void Poll() override;
  int SetPaused(bool paused) override { return paused_ = paused, kOk; }
  std::string Version() const override { return "local"; }
  int SetLogLevel(int, int) override { return kOk; }
  int SetLogFolder(Text) override { return kOk; }
  int MicrophonePermission() const override { return kOk; }
  std::string MakeTicket(int appId, Text roomId, Text openId, Text key) const override;

  int EnterRoom(Text roomId, int roomType, Text ticket) override;
  int ExitRoom() override;
  bool IsInRoom() const override { return roomType_.has_value(); }
  int RoomType() const override { return roomType_.value_or(0); }
  int ChangeRoomType(int roomType) override;
  std::string QualityTips() const override { return IsInRoom() ? "local room" : ""; }

  int Set(Switch which, bool on) override;
  bool IsOn(Switch which) const override;
  int SetVolume(Channel channel, int volume) override;
  int Volume(Channel channel) const override;
  int Level(Channel) const override { return 0; }
  int MemberLevel(Text) const override { return 0; }
  int SetBlocked(Text openId, bool blocked) override;

  int ApplyMessageTicket(Text ticket) override { return ticket.empty() ? kBadArgument : kOk; }
  int SetLongestMessage(int milliseconds) override;
  int StartRecording(Text path) override { return Record(path, false); }
  int StartRecognisedRecording(Text path, Text, Text) override { return Record(path, true); }
  int SetRecordingPaused(bool paused) override;
  int StopRecording() override;
  int CancelRecording() override { return std::exchange(recording_, {}) ? kOk : kWrongState; }
  int Upload(Text path) override;
  int Download(Text fileId, Text path) override;
  int Play(Text path) override;
  int StopPlaying() override { return std::exchange(playing_, {}) ? kOk : kWrongState; }
  int FileSize(Text path) const override;
  int FileDuration(Text path) const override;
  int SpeechToText(Text fileId, Text language, Text translation) override;

 private:
  struct Recording {
    std::string path;
    bool recognised;
    float seconds = 0;           ///< Up to the last pause.
    std::optional<float> since;  ///< Unless it is paused.
  };
  struct Playing {
    std::string path;
    float until;
  };

  template <class... Args, class... Values>
  int Report(Event<Args...>& report, Values... values);
  int Record(Text path, bool recognised);
  float RecordedSeconds() const;
  std::string Store(std::string bytes);

  std::optional<std::string> openId_;
  std::optional<int> roomType_;
  bool paused_ = false;
  std::set<Switch> switches_;
  std::map<Channel, int> volumes_;
  std::set<std::string> blocked_;
  float longestMessage_ = 60;
  std::optional<Recording> recording_;
  std::optional<Playing> playing_;
  std::map<std::string, std::string> uploads_;
  std::deque<std::function<void()>> reports_;
};

}  // namespace engine
