#pragma once

#include <memory>

#include "engine/core/callback.h"
#include "engine/world/template.h"
#include "fishing/floats/floats_animation.h"
#include "fishing/rod/fishing_character.h"
#include "fishing/view/base_object.h"

namespace Fishing {
class FishingObject;
}

namespace Fishing::Floats {

/// The float on the water. It bobs while the player watches, plays the bites that the scripts ask for one at a time
/// and reports each finished one by its key, and spawns the ripples, bubbles and splash around it. A bite that a new
/// one cancels is never reported.
class FloatsObject : public BaseObject {
 public:
  using Completion = engine::Callback<void(int)>;

  engine::Ref<FishingObject> fishingObject;
  engine::Ref<engine::Transform> root;    ///< Its anchor on the water.
  engine::Ref<engine::Transform> idle;    ///< Bobs.
  engine::Ref<engine::Transform> floats;  ///< Bites; the ripples follow it.
  engine::Ref<engine::Transform> characterParent;
  int floatsNum = 0;              ///< Marks on the float.
  float floatsNumUnitLength = 0;  ///< Local length of one mark.
  engine::Vector3 floatsIdleAmount;
  float floatsIdleSpeed = 0;  ///< Radians per second.

  engine::Ref<engine::Node> fxSplash;
  int upNum = 0;
  float tweenScale = 1;
  float timeScale = 1;
  float idleTick = 0;
  float fxBubbleTick = 0;
  float fxBubbleTime = 0;
  bool fxRippleEnable = false;
  float fxRippleTick = 0;
  float fxRippleTime = 0;
  bool isPlayAnimation = false;

  Rod::FishingCharacter& FloatCharacter();
  FloatsObject& SetFloatAvatar(const engine::MaybeText& avatarName);
  FloatsObject& SetFloatMaterial(const engine::MaybeText& materialName);
  FloatsObject& SetFloatStampTexture(const engine::MaybeText& textureName);
  FloatsObject& SetRendererEnable(bool enable);
  FloatsObject& SetRootLocalPosition(engine::Vector3 value);
  FloatsObject& SetRootLocalEulerAngles(engine::Vector3 value);
  FloatsObject& SetFloatsLocalPosition(engine::Vector3 value);
  FloatsObject& SetFloatsLocalEulerAngles(engine::Vector3 value);
  FloatsObject& SetUpNum(int value);
  FloatsObject& SetTweenScale(float value);
  FloatsObject& SetTimeScale(float value);
  FloatsObject& SetRippleFXEnable(bool enable);
  FloatsObject& SetSplashFXEnable(bool enable);
  FloatsObject& PlayRippleEffect(float scale, float distortion);
  FloatsObject& CreateRipple(const std::shared_ptr<engine::Template>& effect, float scale, float distortion);

  /// Cancels the running bite, then plays this one. Without a record it reports at once.
  FloatsObject& PlayFloatsAnimation(int key, const std::shared_ptr<FloatsAnimation>& animation, Completion callback);
  void PlayFloatsBaitAnimation_Static(int key, const FloatsAnimation& animation, engine::Callback<> completion);
  void PlayFloatsBaitAnimation_Turn(int key, const FloatsAnimation& animation, engine::Callback<> completion);
  void PlayFloatsBaitAnimation_Up(int key, const FloatsAnimation& animation, engine::Callback<> completion);
  void PlayFloatsBaitAnimation_Down(int key, const FloatsAnimation& animation, engine::Callback<> completion);
  void PlayFloatsBaitAnimation_Pull(int key, const FloatsAnimation& animation, engine::Callback<> completion);
  void PlayFloatsBaitAnimation_Move(int key, const FloatsAnimation& animation, engine::Callback<> completion);
  void PlayFloatsBaitAnimation_Shake(int key, const FloatsAnimation& animation, engine::Callback<> completion);
  void KillSequence(bool complete);
  // The float does not play the recorded tween sequences.
  void PlaySequence(const std::shared_ptr<engine::Object>&) {}
  void PlaySequence(int) {}
  bool IsPlaying() const { return true; }
  bool IsComplete() const { return false; }
  bool IsHooking(int) const { return true; }
  int GetHookRate(int) const { return 100; }
  int GetHookTips() const { return -1; }
  void TweenLocalRotate(float delay, float duration, engine::Vector3 value);
  void TweenLocalMove(float delay, float duration, engine::Vector3 value);
  /// Sinks the root until `num` marks show above the water.
  void TweenLocalMoveNum(float delay, float duration, int num);

  void UpdateRipple();
  void UpdateBubble();
  void UpdateFloatsWatchIdle();

 protected:
  void OnInit() override {}
  void OnDispose() override;
  void OnPause() override;
  void OnResume() override;
  void OnReset() override;
  void OnSetStatus(States::FISHING_STATUS status, int type) override;
  void OnUpdateStatus() override;

 private:
  /// Moves `floats` upright by `marks` along its local y.
  void Rise(float marks, const FloatsAnimation& animation, engine::Callback<> completion);

  engine::Ref<Rod::FishingCharacter> _FloatCharacter;
};

}  // namespace Fishing::Floats
