/*
 * Reads clips from data and samples their tracks. A property of a node becomes a Track, and
 * AddTrack checks its keys, evens out the signs of rotations and lengthens the clip, so that
 * Sample can count on at least one key and on ordered times. Events are read after the tracks, and
 * an explicit length comes last because it replaces the one worked out from both.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

#include "engine/core/data.h"
#include "engine/math/quaternion.h"

namespace engine {
namespace {

Vector4 ReadKeyValue(const DataReader& data, PoseProperty property) {
  if (property != PoseProperty::Rotation) return Vector4::From(Read<Vector3>(data));
  const auto q = Read<Quaternion>(data);
  return {q.x, q.y, q.z, q.w};
}

Track ReadTrack(const DataReader& keys, const std::string& node, PoseProperty property) {
  Track track{node, property};
  for (const DataReader& key : keys.Items()) {
    const auto pair = key.Items();
    if (pair.size() != 2) key.Fail("expected [time, [x, y, z]]");
    track.times.push_back(Read<float>(pair[0]));
    track.values.push_back(ReadKeyValue(pair[1], property));
  }
  return track;
}

}  // namespace

Vector4 Track::Sample(float time) const {
  // The first key after `time`, so a key counts as passed at its own time. With keys at 0 and 2,
  // time 0.5 gives next = 1 and a result a quarter of the way between them.
  const std::size_t next = std::ranges::upper_bound(times, time) - times.begin();
  if (next == 0) return values.front();
  if (next == times.size() || stepped) return values[next - 1];
  // Here times[next - 1] <= time < times[next], so the divisor is above zero even when two keys
  // share a time.
  return LerpUnclamped(values[next - 1], values[next], (time - times[next - 1]) / (times[next] - times[next - 1]));
}

void AnimationClip::AddTrack(Track track) {
  // Equal times pass this test and make a jump: the later key takes over at that time.
  const bool usable = !track.times.empty() && track.times.size() == track.values.size() &&
                      std::ranges::all_of(track.times, [](float time) { return std::isfinite(time); }) &&
                      std::ranges::is_sorted(track.times) && std::ranges::all_of(track.values, IsFinite<Vector4>);
  if (!usable) throw ContentError("the keys of \"" + track.node + "\" must be finite and in order of time");

  // With each rotation on the same side as the one before, plain interpolation takes the shorter way.
  for (std::size_t i = 1; track.property == PoseProperty::Rotation && i < track.values.size(); ++i) {
    // q and -q are the same rotation. Each key is compared with the one before it as already
    // corrected, so one flip carries on down the track.
    track.values[i] *= Sign(Dot(track.values[i - 1], track.values[i]));
  }
  length = std::max(length, track.times.back());
  tracks.push_back(std::move(track));
}

void ReadData(const DataReader& data, ClipEvent& event) {
  data.AllowOnly({"time", "call"});
  event = {Read<float>(data["time"]), data["call"].Text()};
}

void ReadData(const DataReader& data, AnimationClip& clip) {
  static constexpr std::pair<std::string_view, PoseProperty> kProperties[] = {
      {"position", PoseProperty::Position}, {"rotation", PoseProperty::Rotation}, {"scale", PoseProperty::Scale}};

  data.AllowOnly({"nodes", "events", "length"});
  for (const std::string& node : data.Has("nodes") ? data["nodes"].Keys() : std::vector<std::string>()) {
    const DataReader tracks = data["nodes"][node];
    tracks.AllowOnly({"position", "rotation", "scale"});
    for (const auto& [key, property] : kProperties) {
      if (tracks.Has(key)) clip.AddTrack(ReadTrack(tracks[key], node, property));
    }
  }
  if (data.Has("events")) clip.events = Read<std::vector<ClipEvent>>(data["events"]);
  // An event after the last key lengthens the clip: keys up to 1 and an event at 1.5 give 1.5.
  for (const ClipEvent& event : clip.events) clip.length = std::max(clip.length, event.time);
  // An explicit length wins even when it is shorter than the keys; a negative one becomes 0.
  if (data.Has("length")) clip.length = std::max(Read<float>(data["length"]), 0.f);
}

}  // namespace engine
