#pragma once

#include <optional>
#include <string_view>

#include "characters/controller.h"
#include "engine/animation/animator.h"

namespace Core::CharacterX {

/// A state or a parameter, by its name or by the hash of that. It only looks at the name, so it is for parameters.
class AnimationId {
 public:
  AnimationId(int hash) : hash(hash) {}
  AnimationId(std::string_view name) : name(name) {}
  AnimationId(const char* name) : name(name) {}
  AnimationId(const std::string& name) : name(name) {}

  /// Nothing for an empty name. Any other is hashed through CharacterUtil, which remembers it.
  std::optional<int> Resolve() const;

 private:
  std::string_view name;
  std::optional<int> hash;
};

/// Drives an avatar's animator. Without one, and for an empty name, it does nothing and answers with zeros.
class AnimatorCtrl final : public engine::Object, public IDispose {
 public:
  const Ref<engine::Animator>& Animator() const { return animator; }
  void SetAnimator(const Ref<engine::Animator>& value) { animator = value; }
  void ClearAnimator() { animator = nullptr; }
  void Dispose() override { ClearAnimator(); }

  void SetEnable(bool value);
  /// On the first layer that has the state.
  void Play(AnimationId state);
  void SetSpeed(float value);

  void SetFloat(AnimationId parameter, float value);
  void SetInteger(AnimationId parameter, int value);
  void SetBool(AnimationId parameter, bool value);
  float GetFloat(AnimationId parameter) const;
  int GetInteger(AnimationId parameter) const;
  bool GetBool(AnimationId parameter) const;

  bool IsEqualCurrentAnimationName(AnimationId state, int layerIndex) const;
  bool IsAnimatorInTransition(int layerIndex) const { return animator && animator->IsInTransition(layerIndex); }
  engine::AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex) const;
  engine::AnimatorTransitionInfo GetAnimatorTransitionInfo(int layerIndex) const;
  /// Empty without an animator; absent for a state that nobody has named yet.
  MaybeText GetCurrentAnimationName(int layerIndex) const;

 private:
  /// Nothing when there is no animator to take it.
  std::optional<int> HashOf(AnimationId id) const { return animator ? id.Resolve() : std::nullopt; }

  Ref<engine::Animator> animator;
};

}  // namespace Core::CharacterX
