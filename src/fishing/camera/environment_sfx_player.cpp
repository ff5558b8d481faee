/*
 * Counts a pause down by frame time and, when it runs out, draws the next one before trying to
 * play, so a missing source or clip skips that play without stopping the rhythm.
 */
#include "fishing/camera/environment_sfx_player.h"

#include "engine/math/random.h"
#include "engine/world/clock.h"
#include "engine/world/node.h"

namespace Fishing::CameraX {

void EnvironmentSFXPlayer::OnStart() {
  source_ = node().GetComponent<engine::AudioSource>();
  tick_ = NextPause();
}

void EnvironmentSFXPlayer::OnUpdate() {
  tick_ -= engine::Time().deltaTime();
  if (tick_ > 0) return;
  tick_ = NextPause();
  if (source_ && clip_) source_->PlayOneShot(clip_);
}

float EnvironmentSFXPlayer::NextPause() const { return engine::Random::Range(intervalRange_.x, intervalRange_.y); }

}  // namespace Fishing::CameraX
