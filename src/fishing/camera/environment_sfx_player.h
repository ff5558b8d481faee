#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/math/vector.h"
#include "engine/world/component.h"

namespace Fishing::CameraX {

/// Replays an ambience clip on the source beside it, after a random pause drawn from `IntervalRange` each time. It
/// runs in every status; the ambience channel's volume decides whether it is heard.
class EnvironmentSFXPlayer : public engine::Component {
 public:
  const engine::Ref<engine::AudioSource>& AudioSource() const { return source_; }
  void SetAudioSource(const engine::Ref<engine::AudioSource>& source) { source_ = source; }
  const std::shared_ptr<engine::AudioClip>& AudioClip() const { return clip_; }
  void SetAudioClip(std::shared_ptr<engine::AudioClip> clip) { clip_ = std::move(clip); }
  engine::Vector2 IntervalRange() const { return intervalRange_; }
  void SetIntervalRange(engine::Vector2 range) { intervalRange_ = range; }
  float Tick() const { return tick_; }
  void SetTick(float tick) { tick_ = tick; }

 private:
  void OnStart() override;
  void OnUpdate() override;
  float NextPause() const;

  engine::Ref<engine::AudioSource> source_;
  std::shared_ptr<engine::AudioClip> clip_;
  engine::Vector2 intervalRange_;
  float tick_ = 0;
};

}  // namespace Fishing::CameraX
