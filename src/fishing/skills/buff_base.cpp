/*
 * Runs one buff from start to timeout: `StartBuff` sets the countdown and shows it, `OnUpdate`
 * counts down and `StopBuff` hides it.
 */
#include "fishing/skills/buff_base.h"

#include "engine/world/clock.h"
#include "engine/world/transform.h"

namespace Fishing {

void BuffBase::StartBuff(engine::Vector3 localPosition, engine::Vector3 localEulerAngles, engine::Vector3 localScale,
                         float time) {
  Tick = time;
  node().SetActive(true);
  if (Effect) {
    Effect->SetActive(true);
    engine::Transform& pose = Effect->transform();
    pose.SetLocalPosition(localPosition);
    pose.SetLocalEulerAngles(localEulerAngles);
    pose.SetLocalScale(localScale);
  }
  if (!AudioPlayer) return;
  if (Audio) {
    AudioPlayer->SetClip(Audio);
    AudioPlayer->Play();
  } else if (ShotAudio) {
    AudioPlayer->PlayOneShot(ShotAudio);
  }
}

void BuffBase::StopBuff() {
  node().SetActive(false);
  if (Effect) Effect->SetActive(false);
  if (!AudioPlayer) return;
  const auto playing = AudioPlayer->clip();
  // The null test comes first, or a source with no clip would match an unset `Audio`.
  if (playing && (playing == Audio || playing == ShotAudio)) AudioPlayer->SetClip(nullptr);
}

void BuffBase::OnUpdate() {
  if (Target) transform().SetPosition(Target->position());
  Tick -= engine::Time().deltaTime();
  // With a `time` of 0 or less the buff ends at its first update.
  if (Tick <= 0) StopBuff();
}

}  // namespace Fishing
