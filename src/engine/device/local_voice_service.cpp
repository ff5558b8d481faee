/*
 * Keeps a voice service's state in memory and answers through queued reports. An operation checks
 * its arguments and state, changes the fields at once and hands its outcome to Report, which
 * stores a closure in reports_; Poll later fires the closures in order. Much of the work, such as
 * rooms, recording, playing and transfers, is refused until Init has set openId_. Recording and
 * playing are just start times on the real-time clock, so it is Poll that notices when one has run
 * its course. Uploads live in a map from file id to bytes.
 */
#include "engine/device/local_voice_service.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/digest.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/world/clock.h"

namespace engine {
namespace {

using Switch = VoiceService::Switch;

// A message is an AMR file: a signature, and one frame for each 20 ms. This frame is the format's silence.
constexpr std::string_view kSignature = "#!AMR\n";
constexpr char kSilentFrame = 0x7C;
constexpr int kFrameMilliseconds = 20;

constexpr int kLoudest = 200;
// In milliseconds, so ten minutes.
constexpr int kLongestMessage = 600'000;

// The two combined switches are never stored, only their parts. Microphone therefore reads as on
// just when Capture and Sending both are, however they were set.
std::vector<Switch> PartsOf(Switch which) {
  if (which == Switch::Microphone) return {Switch::Capture, Switch::Sending};
  if (which == Switch::Speaker) return {Switch::Playback, Switch::Receiving};
  return {which};
}

std::optional<std::string> TryRead(const std::string& path) try { return ReadFile(path); } catch (const IoError&) {
  return std::nullopt;
}

// Turns a failed write into a code that a report can carry, instead of an exception out of the
// caller.
int TryWrite(const std::string& path, std::string_view bytes) try {
  WriteFileAtomically(path, bytes);
  return LocalVoiceService::kOk;
} catch (const IoError&) {
  return LocalVoiceService::kCannotWrite;
}

}  // namespace

// The event is held by reference, as it belongs to this same object, but the values are copied,
// because the caller's strings may be gone by the next Poll. The result is kOk even when the
// report carries a failure: the request was accepted, and the listener learns the rest.
template <class... Args, class... Values>
int LocalVoiceService::Report(Event<Args...>& report, Values... values) {
  reports_.push_back([&report, values...] { report(values...); });
  return kOk;
}

// Tests whether a room type is held, not its value, so type 0 counts as a room too. Outside a room
// nothing is reported.
void LocalVoiceService::Disconnect() {
  if (std::exchange(roomType_, {})) Report(onDisconnected, kDisconnected, std::string("the connection was lost"));
}

int LocalVoiceService::Init(Text appId, Text openId) {
  if (appId.empty() || openId.empty()) return kBadArgument;
  openId_ = openId;
  return kOk;
}

// A running recording is dropped without a file. Volumes, blocked players, uploads and reports
// already queued stay.
int LocalVoiceService::Uninit() {
  roomType_.reset();
  recording_.reset();
  playing_.reset();
  switches_.clear();
  return std::exchange(openId_, {}) ? kOk : kNotInitialised;
}

void LocalVoiceService::Poll() {
  // RecordedSeconds is capped at the limit, so it reaches the limit exactly and stays there. Both
  // checks come before the queue is emptied, so that their reports go out in this same poll.
  if (recording_ && RecordedSeconds() >= longestMessage_) StopRecording();
  if (playing_ && Time().realTime() >= playing_->until) Report(onPlayed, kOk, std::exchange(playing_, {})->path);
  // What a listener sets off is reported by the next poll.
  for (const auto& report : std::exchange(reports_, {})) Guarded(report);
}

// The same four inputs give the same ticket. The line breaks keep fields apart: app 1 with room
// "23" differs from app 12 with room "3".
std::string LocalVoiceService::MakeTicket(int appId, Text roomId, Text openId, Text key) const {
  return Sha256(fmt::format("{}\n{}\n{}\n{}", appId, roomId, openId, key));
}

// IsInRoom is true as soon as this returns, before onEntered fires. The member report follows it
// and names the player alone.
int LocalVoiceService::EnterRoom(Text roomId, int roomType, Text ticket) {
  if (!openId_) return kNotInitialised;
  if (IsInRoom()) return kWrongState;
  if (roomId.empty() || ticket.empty()) return kBadArgument;
  roomType_ = roomType;
  Report(onEntered, kOk, std::string());
  return Report(onMembersChanged, kMemberEntered, 1, std::vector{*openId_});
}

int LocalVoiceService::ExitRoom() { return std::exchange(roomType_, {}) ? Report(onExited) : kWrongState; }

int LocalVoiceService::ChangeRoomType(int roomType) {
  if (!IsInRoom()) return kWrongState;
  roomType_ = roomType;
  return Report(onRoomTypeChanged, roomType);
}

int LocalVoiceService::Set(Switch which, bool on) {
  if (!openId_) return kNotInitialised;
  for (const Switch part : PartsOf(which)) {
    switches_.erase(part);
    if (on) switches_.insert(part);
  }
  return kOk;
}

bool LocalVoiceService::IsOn(Switch which) const {
  return std::ranges::all_of(PartsOf(which), [this](Switch part) { return switches_.contains(part); });
}

int LocalVoiceService::SetVolume(Channel channel, int volume) {
  if (volume < 0 || volume > kLoudest) return kBadArgument;
  volumes_[channel] = volume;
  return kOk;
}

int LocalVoiceService::Volume(Channel channel) const { return volumes_.contains(channel) ? volumes_.at(channel) : 100; }

// Gives kWrongState when nothing changes, as when a player is blocked twice.
int LocalVoiceService::SetBlocked(Text openId, bool blocked) {
  const bool changed = blocked ? blocked_.insert(openId).second : blocked_.erase(openId) > 0;
  return changed ? kOk : kWrongState;
}

// Also applies to a recording under way, since the limit is read afresh each time: 1500 becomes
// 1.5 seconds.
int LocalVoiceService::SetLongestMessage(int milliseconds) {
  if (milliseconds <= 0 || milliseconds > kLongestMessage) return kBadArgument;
  longestMessage_ = milliseconds / 1000.f;
  return kOk;
}

// Only notes the start. The path is first written to in StopRecording, so a bad one shows up
// there.
int LocalVoiceService::Record(Text path, bool recognised) {
  if (!openId_) return kNotInitialised;
  if (recording_) return kWrongState;
  if (path.empty()) return kBadArgument;
  recording_ = {path, recognised, 0, Time().realTime()};
  return kOk;
}

// Needs a recording; the callers check for one. With 3 seconds kept from before a pause and 2
// since, it gives 5, or the limit if that is less.
float LocalVoiceService::RecordedSeconds() const {
  const float running = recording_->since ? Time().realTime() - *recording_->since : 0;
  return std::min(recording_->seconds + running, longestMessage_);
}

int LocalVoiceService::SetRecordingPaused(bool paused) {
  if (!recording_) return kWrongState;
  // The running time must be banked before `since` is replaced, or it would be lost. Pausing twice
  // adds nothing, as a paused recording has no running part.
  recording_->seconds = RecordedSeconds();
  recording_->since = paused ? std::nullopt : std::optional(Time().realTime());
  return kOk;
}

int LocalVoiceService::StopRecording() {
  if (!recording_) return kWrongState;
  std::string bytes(kSignature);
  // One byte a frame: 3 seconds make 3000 / 20 = 150 frames, and with the signature a file of 156
  // bytes. The length has to be read before the recording is cleared below.
  bytes.append(RoundToInt(RecordedSeconds() * 1000 / kFrameMilliseconds), kSilentFrame);

  const Recording ended = *std::exchange(recording_, {});
  const int code = TryWrite(ended.path, bytes);
  if (!ended.recognised) return Report(onRecorded, code, ended.path);
  return Report(onRecognised, code, Store(bytes), ended.path, std::string());
}

// Entries are never erased, so the size plus one is always a new id: "voice-1", then "voice-2".
std::string LocalVoiceService::Store(std::string bytes) {
  return uploads_.emplace(fmt::format("voice-{}", uploads_.size() + 1), std::move(bytes)).first->first;
}

int LocalVoiceService::Upload(Text path) {
  if (!openId_) return kNotInitialised;
  const auto bytes = TryRead(path);
  // A file that cannot be read is reported with an empty file id.
  return Report(onUploaded, bytes ? kOk : kNoSuchFile, path, bytes ? Store(*bytes) : "");
}

int LocalVoiceService::Download(Text fileId, Text path) {
  if (!openId_) return kNotInitialised;
  if (path.empty()) return kBadArgument;
  // The lookup with [] would insert an empty upload for an unknown id, so contains has to come
  // first.
  return Report(onDownloaded, uploads_.contains(fileId) ? TryWrite(path, uploads_[fileId]) : kNoSuchFile, path, fileId);
}

int LocalVoiceService::Play(Text path) {
  if (!openId_) return kNotInitialised;
  // A missing file and an empty one both have size 0 and are reported alike.
  if (FileSize(path) == 0) return Report(onPlayed, kNoSuchFile, path);
  playing_ = {path, Time().realTime() + FileDuration(path) / 1000.f};
  return kOk;
}

int LocalVoiceService::FileSize(Text path) const { return Truncate(TryRead(path).value_or("").size()); }

// Undoes the sum in StopRecording: 156 bytes less 6 of signature are 150 frames, or 3000 ms. A
// file shorter than the signature gives 0, not a negative length.
int LocalVoiceService::FileDuration(Text path) const {
  return Truncate(std::max<double>(FileSize(path) - std::ssize(kSignature), 0) * kFrameMilliseconds);
}

int LocalVoiceService::SpeechToText(Text fileId, Text, Text) {
  if (!openId_) return kNotInitialised;
  return Report(onTranscribed, uploads_.contains(fileId) ? kOk : kNoSuchFile, fileId, std::string());
}

}  // namespace engine
