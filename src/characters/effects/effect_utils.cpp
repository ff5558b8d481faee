/*
 * Plays, pauses, resumes and stops an effect by walking its parts and treating each kind in its
 * own way. Stop disables animators and renderers and Play enables them again, so a kind added to
 * one belongs in the other. A null effect has no parts, so nothing happens.
 */
#include "characters/effects/effect_utils.h"

#include "engine/animation/animator.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"

namespace Core::EffectX::EffectUtils {
namespace {

using engine::Animator;
using engine::Component;
using engine::ParticleSystem;
using engine::Ref;
using engine::Renderer;

/// A copy, since a clip event may change the effect.
std::vector<Ref<Component>> PartsOf(const Ref<Effect>& effect) {
  return effect ? effect->components : std::vector<Ref<Component>>();
}

}  // namespace

void Play(const Ref<Effect>& effect) {
  for (const auto& part : PartsOf(effect)) {
    if (const auto animator = part.As<Animator>()) {
      // Undoes a speed of 0 left by Pause, which would hold the animation at its first frame.
      animator->speed = 1;
      animator->SetEnabled(true);
      animator->Play(EffectAnimatorName);
      // A step of zero time applies the first pose now instead of at the next animation update.
      animator->Update(0);
    } else if (const auto particles = part.As<ParticleSystem>()) {
      particles->SetTime(0);
      particles->Play();
    } else if (part.As<Renderer>()) {
      part->SetEnabled(true);
    }
  }
}

void Pause(const Ref<Effect>& effect) {
  SetSpeed(effect, 0);
  for (const auto& part : PartsOf(effect)) {
    if (const auto particles = part.As<ParticleSystem>()) particles->Pause();
  }
}

void Resume(const Ref<Effect>& effect) {
  SetSpeed(effect, 1);
  for (const auto& part : PartsOf(effect)) {
    // No SetTime(0) here, unlike in Play, so paused particles go on from where they were.
    if (const auto particles = part.As<ParticleSystem>()) particles->Play();
  }
}

void Stop(const Ref<Effect>& effect) {
  for (const auto& part : PartsOf(effect)) {
    if (const auto particles = part.As<ParticleSystem>()) {
      particles->Stop();
      particles->Clear();
    }
    // Drops the points laid so far, which could otherwise show when Play enables the renderer
    // again.
    if (const auto trail = part.As<engine::TrailRenderer>()) trail->Clear();
    if (part.As<Animator>() || part.As<Renderer>()) part->SetEnabled(false);
  }
}

void SetSpeed(const Ref<Effect>& effect, float speed) {
  for (const auto& part : PartsOf(effect)) {
    if (const auto animator = part.As<Animator>()) animator->speed = speed;
  }
}

}  // namespace Core::EffectX::EffectUtils
