#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/world/component.h"
#include "engine/world/node.h"

namespace Fishing {

/// A timed buff: its effect and sound show for a time, riding on `Target` when it has one.
class BuffBase : public engine::Component {
 public:
  engine::Ref<engine::Node> Effect;
  engine::Ref<engine::Transform> Target;
  engine::Ref<engine::AudioSource> AudioPlayer;
  std::shared_ptr<engine::AudioClip> Audio;      ///< Set on the source and started; it repeats if the source loops.
  std::shared_ptr<engine::AudioClip> ShotAudio;  ///< Played once when there is no `Audio`.
  float Tick = 0;                                ///< Seconds left.

  /// Starting a running buff restarts its time and applies its pose and sound again.
  void StartBuff(engine::Vector3 localPosition, engine::Vector3 localEulerAngles, engine::Vector3 localScale,
                 float time);
  /// Hides it; its sound stops unless the source has since been given another clip.
  void StopBuff();
  void Dispose() { StopBuff(); }

 private:
  void OnUpdate() override;
};

}  // namespace Fishing
