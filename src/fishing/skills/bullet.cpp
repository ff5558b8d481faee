/*
 * Flies a projectile from `Fire` until `Arrive` or `Stop` switches its node off. Each update tests
 * the distance to the target first and moves the bullet only if that test fails.
 */
#include "fishing/skills/bullet.h"

#include <algorithm>

#include "engine/world/clock.h"
#include "engine/world/node.h"
#include "fishing/view/fishing_object.h"

namespace Fishing {

void Bullet::Fire() {
  Tick = 0;
  node().SetActive(true);
  if (Target && Begin) {
    const engine::Vector3 target = Target->position();
    Begin->LookAt(target);
    transform().SetPosition(Begin->position());
    transform().LookAt(target);
  }
  if (FireFX) FireFX->Begin();
  FishingObject::PlaySound(FireAudioPlayer, FireAudio);
}

void Bullet::Stop() {
  if (FireFX) FireFX->Stop();
  if (HitFX) HitFX->Stop();
  node().SetActive(false);
}

bool Bullet::IsHit() const {
  // Without a target there is never a hit.
  return Target && engine::Distance(transform().position(), Target->position()) <= kHitRadius;
}

void Bullet::OnUpdate() {
  // Past this check `Arrive` can use `Owner` without a test of its own.
  if (!Owner) return;
  if (IsHit()) {
    Arrive();
    return;
  }
  FlyOn(engine::Time().deltaTime());
}

void Bullet::Arrive() {
  node().SetActive(false);
  if (HitFX && Target) {
    HitFX->transform().SetPosition(Target->position());
    HitFX->Begin();
  }
  FishingObject::PlaySound(HitAudioPlayer, HitAudio);
  Owner->Hit();
}

// The step stops at the target: a fast projectile would otherwise leap the hit radius to and fro for ever. The
// next frame's test then reports the hit.
void Bullet::FlyOn(float frameTime) {
  Tick += frameTime;
  // A `Time` of 0 counts as a finished flight, which avoids a division by zero.
  const float progress = Time > 0 ? std::min(Tick / Time, 1.f) : 1.f;
  const float bonus = SpeedCurve.Evaluate(progress);
  if (!Target) return;
  const engine::Vector3 target = Target->position();
  transform().LookAt(target);
  // With `Speed` 10, a bonus of 0.5 and a frame of 0.02 s the step is 0.3.
  const float step = frameTime * Speed * (bonus + 1);
  const float left = engine::Distance(transform().position(), target);
  transform().SetPosition(transform().position() + transform().forward() * std::min(step, left));
}

}  // namespace Fishing
