/*
 * Drives an animator by hash, whether the caller gave a name or the hash itself. Calls that take a
 * state or a parameter go through HashOf, which gives nothing without an animator or for an empty
 * name, so one test of its result also shows that the animator can be used.
 */
#include "characters/avatar/animator_ctrl.h"

#include "characters/avatar/character_util.h"

namespace Core::CharacterX {

std::optional<int> AnimationId::Resolve() const {
  // An id made from a number has an empty name and gives its hash back, even a hash of 0. One made
  // from an empty name has no hash either, so it gives nothing.
  return name.empty() ? hash : CharacterUtil::GetAnimationNameHash(std::string(name));
}

void AnimatorCtrl::SetEnable(bool value) {
  if (animator) animator->SetEnabled(value);
}

void AnimatorCtrl::Play(AnimationId state) {
  if (const auto hash = HashOf(state)) animator->Play(*hash);
}

void AnimatorCtrl::SetSpeed(float value) {
  if (animator) animator->speed = value;
}

void AnimatorCtrl::SetFloat(AnimationId parameter, float value) {
  if (const auto hash = HashOf(parameter)) animator->SetFloat(*hash, value);
}

void AnimatorCtrl::SetInteger(AnimationId parameter, int value) {
  if (const auto hash = HashOf(parameter)) animator->SetInteger(*hash, value);
}

void AnimatorCtrl::SetBool(AnimationId parameter, bool value) {
  if (const auto hash = HashOf(parameter)) animator->SetBool(*hash, value);
}

float AnimatorCtrl::GetFloat(AnimationId parameter) const {
  const auto hash = HashOf(parameter);
  // A parameter can really be 0, so this answer does not tell a caller that the animator is
  // missing.
  return hash ? animator->GetFloat(*hash) : 0;
}

int AnimatorCtrl::GetInteger(AnimationId parameter) const {
  const auto hash = HashOf(parameter);
  return hash ? animator->GetInteger(*hash) : 0;
}

bool AnimatorCtrl::GetBool(AnimationId parameter) const {
  const auto hash = HashOf(parameter);
  return hash && animator->GetBool(*hash);
}

bool AnimatorCtrl::IsEqualCurrentAnimationName(AnimationId state, int layerIndex) const {
  const auto hash = HashOf(state);
  return hash && CharacterUtil::IsEqualCurrentAnimationName(animator, *hash, layerIndex);
}

engine::AnimatorStateInfo AnimatorCtrl::GetCurrentAnimatorStateInfo(int layerIndex) const {
  return animator ? animator->CurrentState(layerIndex) : engine::AnimatorStateInfo();
}

engine::AnimatorTransitionInfo AnimatorCtrl::GetAnimatorTransitionInfo(int layerIndex) const {
  return animator ? animator->CurrentTransition(layerIndex) : engine::AnimatorTransitionInfo();
}

MaybeText AnimatorCtrl::GetCurrentAnimationName(int layerIndex) const {
  // The reference is passed on untested, so the answer without an animator comes from
  // CharacterUtil.
  return CharacterUtil::GetCurrentAnimationName(animator, layerIndex);
}

}  // namespace Core::CharacterX
