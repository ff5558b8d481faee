#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/math/curve.h"
#include "engine/world/component.h"
#include "engine/world/transform.h"
#include "fishing/skills/skill_base.h"
#include "fishing/skills/skill_fx.h"

namespace Fishing {

/// A skill's projectile. Fired, it flies from `Begin` toward `Target`, re-aiming every frame, at `Speed` times one
/// plus the speed curve over its nominal flight time; within `kHitRadius` of the target it hits and tells `Owner`.
class Bullet : public engine::Component {
 public:
  static constexpr float kHitRadius = 0.5f;

  engine::Ref<SkillBase> Owner;
  float Speed = 0;
  float Time = 0;
  engine::Curve SpeedCurve;
  engine::Ref<engine::Transform> Begin;
  engine::Ref<engine::Transform> Target;
  engine::Ref<SkillFX> FireFX;
  engine::Ref<SkillFX> HitFX;
  engine::Ref<engine::AudioSource> FireAudioPlayer;
  std::shared_ptr<engine::AudioClip> FireAudio;
  engine::Ref<engine::AudioSource> HitAudioPlayer;
  std::shared_ptr<engine::AudioClip> HitAudio;
  float Tick = 0;  ///< Seconds since it was fired.

  void Fire();
  /// Ends a flight without a hit.
  void Stop();
  void Dispose() { Stop(); }
  bool IsHit() const;

 private:
  void OnUpdate() override;
  void Arrive();
  void FlyOn(float frameTime);
};

}  // namespace Fishing
