/*
 * Splits the float's motion over separate transforms, so that one motion does not overwrite
 * another: `root` takes the placement and the sinking, `idle` the bob and `floats` the bites. A
 * status change switches the float's look and its ripples on or off, and the status update then
 * runs the effect timers and steps the bob. Bites enter through PlayFloatsAnimation, which wraps
 * the caller's callback so that the finished tween clears the flag and reports the key. Templates
 * and timings of the timed effects come from `fishingObject`; without it their timers stand still.
 */
#include "fishing/floats/floats_object.h"

#include <cmath>

#include "engine/math/random.h"
#include "engine/tween/tweens.h"
#include "engine/world/clock.h"
#include "engine/world/node.h"
#include "fishing/floats/fishing_kanpiao.h"
#include "fishing/view/fishing_fx.h"
#include "fishing/view/fishing_object.h"

namespace Fishing::Floats {

using engine::Ref;
using engine::Transform;
using engine::Vector3;
using States::FISHING_STATUS;
using Tweening::FloatsAnimationTypeEnum;
namespace tween = engine::tween;

namespace {

/// A copy of `effect` under `parent` at `localPosition`, without rotation, at scale one.
engine::Node& Spawn(const engine::Template& effect, const Ref<Transform>& parent, Vector3 localPosition) {
  // A null parent is passed on as null instead of being dereferenced. The pose is set after the
  // copy is made, so whatever pose the template carries is replaced.
  engine::Node& instance = engine::Instantiate(effect, parent ? Ref<engine::Node>(&parent->node()) : nullptr);
  instance.transform().SetLocalPosition(localPosition);
  instance.transform().SetLocalRotation({});
  instance.transform().SetLocalScale(Vector3::One());
  return instance;
}

// Hands the lifetime to a component on the instance itself. The callers keep no reference to what
// they time, so several ripples or bubbles can be out at once.
void ExpireAfter(engine::Node& instance, float time) { instance.AddComponent<FishingFX>().time = time; }

}  // namespace

// The look setters come through here instead of using `_FloatCharacter` directly, because that
// reference starts out empty.
Rod::FishingCharacter& FloatsObject::FloatCharacter() {
  return Rod::ObtainCharacter(_FloatCharacter, *root, "FloatCharacter");
}

FloatsObject& FloatsObject::SetFloatAvatar(const engine::MaybeText& avatarName) {
  Rod::WearAvatar(FloatCharacter(), avatarName, characterParent);
  return *this;
}

FloatsObject& FloatsObject::SetFloatMaterial(const engine::MaybeText& materialName) {
  FloatCharacter().SetMainRenderMaterial(materialName);
  return *this;
}

FloatsObject& FloatsObject::SetFloatStampTexture(const engine::MaybeText& textureName) {
  FloatCharacter().SetMainRenderStampTexture(textureName);
  return *this;
}

FloatsObject& FloatsObject::SetRendererEnable(bool enable) {
  FloatCharacter().SetMainRenderEnable(enable);
  return *this;
}

FloatsObject& FloatsObject::SetRootLocalPosition(Vector3 value) {
  root->SetLocalPosition(value);
  return *this;
}

FloatsObject& FloatsObject::SetRootLocalEulerAngles(Vector3 value) {
  root->SetLocalEulerAngles(value);
  return *this;
}

FloatsObject& FloatsObject::SetFloatsLocalPosition(Vector3 value) {
  floats->SetLocalPosition(value);
  return *this;
}

FloatsObject& FloatsObject::SetFloatsLocalEulerAngles(Vector3 value) {
  floats->SetLocalEulerAngles(value);
  return *this;
}

FloatsObject& FloatsObject::SetUpNum(int value) {
  upNum = value;
  return *this;
}

FloatsObject& FloatsObject::SetTweenScale(float value) {
  tweenScale = value;
  return *this;
}

FloatsObject& FloatsObject::SetTimeScale(float value) {
  timeScale = value;
  return *this;
}

FloatsObject& FloatsObject::SetRippleFXEnable(bool enable) {
  fxRippleEnable = enable;
  return *this;
}

// The splash is made once, on the first enable, beside `root` and in the same local space. Later
// calls only switch it, and disabling never creates one.
FloatsObject& FloatsObject::SetSplashFXEnable(bool enable) {
  if (enable && !fxSplash && fishingObject && fishingObject->actionCast.fxSpray) {
    fxSplash = &Spawn(*fishingObject->actionCast.fxSpray, root->parent(), root->localPosition());
  }
  if (fxSplash) fxSplash->SetActive(enable);
  return *this;
}

// A single ripple on request. It obeys fxRippleEnable, which CreateRipple itself does not check,
// but leaves the ripple timer alone.
FloatsObject& FloatsObject::PlayRippleEffect(float scale, float distortion) {
  if (fxRippleEnable && fishingObject && fishingObject->actionCast.fxRipple) {
    CreateRipple(fishingObject->actionCast.fxRipple, scale, distortion);
  }
  return *this;
}

FloatsObject& FloatsObject::CreateRipple(const std::shared_ptr<engine::Template>& effect, float scale,
                                         float distortion) {
  if (!effect) return *this;
  const Vector3 at = root->localPosition();
  // The root's z is dropped because TweenLocalMoveNum sinks the float along that axis: a root at
  // (1, 2, -0.6) gets its ripple at (1, 2, 0), so the ripple does not go down with the float.
  engine::Node& ripple = Spawn(*effect, root->parent(), {at.x, at.y, 0});
  ExpireAfter(ripple, fishingObject ? fishingObject->actionCast.fxRipplePlayTime : 0);
  // An effect without this component is still spawned, but stays where it was put and ignores
  // scale and distortion.
  if (const Ref<Fishing_Kanpiao> follower = ripple.GetComponent<Fishing_Kanpiao>()) {
    follower->SetOwner(this);
    follower->SetStartSize(scale);
    follower->SetDistortion(distortion);
  }
  return *this;
}

FloatsObject& FloatsObject::PlayFloatsAnimation(int key, const std::shared_ptr<FloatsAnimation>& animation,
                                                Completion callback) {
  isPlayAnimation = true;
  // Must come before the new tween starts, since it stops whatever runs on `floats`, the new bite
  // included. The cancelled bite leaves `floats` partway, and the next one starts from there.
  tween::Kill(floats);
  const Ref<FloatsObject> self = this;
  const engine::Callback<> completion = [self, key, callback] {
    if (!callback) return;
    // The flag is cleared before the callback runs. A callback may start the next bite, which sets
    // the flag again; clearing it afterwards would mark that running bite as finished. The key is
    // reported even when the float itself is gone.
    if (self) self->isPlayAnimation = false;
    callback(key);
  };
  if (!animation) {
    completion();
    return *this;
  }
  // The type is a plain int from the scripts, so it can lie outside the enum: 7 reaches the
  // default and reports at once instead of leaving the caller waiting.
  switch (static_cast<FloatsAnimationTypeEnum>(animation->animationType)) {
    case FloatsAnimationTypeEnum::Static: PlayFloatsBaitAnimation_Static(key, *animation, completion); break;
    case FloatsAnimationTypeEnum::Turn: PlayFloatsBaitAnimation_Turn(key, *animation, completion); break;
    case FloatsAnimationTypeEnum::Up: PlayFloatsBaitAnimation_Up(key, *animation, completion); break;
    case FloatsAnimationTypeEnum::Down: PlayFloatsBaitAnimation_Down(key, *animation, completion); break;
    case FloatsAnimationTypeEnum::Pull: PlayFloatsBaitAnimation_Pull(key, *animation, completion); break;
    case FloatsAnimationTypeEnum::Move: PlayFloatsBaitAnimation_Move(key, *animation, completion); break;
    case FloatsAnimationTypeEnum::Shake: PlayFloatsBaitAnimation_Shake(key, *animation, completion); break;
    default: completion(); break;
  }
  return *this;
}

void FloatsObject::PlayFloatsBaitAnimation_Static(int, const FloatsAnimation& animation,
                                                  engine::Callback<> completion) {
  // A scale to where it is: the float rests for the duration.
  tween::Scale(*floats, floats->localScale(), animation.duration).SetEase(animation.ease).OnComplete(completion);
}

void FloatsObject::PlayFloatsBaitAnimation_Turn(int, const FloatsAnimation& animation, engine::Callback<> completion) {
  tween::LocalRotate(*floats, {0, 0, animation.value}, animation.duration)
      .SetEase(animation.ease)
      .OnComplete(completion);
}

// Turns upright and moves over the same duration. Only the move carries the completion, so the
// bite is reported once. The target counts from the present position: with marks of 0.05, a value
// of 2 moves Up by 0.1, and Down passes -2 for -0.1.
void FloatsObject::Rise(float marks, const FloatsAnimation& animation, engine::Callback<> completion) {
  tween::LocalRotate(*floats, Vector3::Zero(), animation.duration).SetEase(animation.ease);
  const Vector3 to = floats->localPosition() + Vector3{0, marks * floatsNumUnitLength, 0};
  tween::LocalMove(*floats, to, animation.duration).SetEase(animation.ease).OnComplete(completion);
}

void FloatsObject::PlayFloatsBaitAnimation_Up(int, const FloatsAnimation& animation, engine::Callback<> completion) {
  Rise(animation.value, animation, completion);
}

void FloatsObject::PlayFloatsBaitAnimation_Down(int, const FloatsAnimation& animation, engine::Callback<> completion) {
  Rise(-animation.value, animation, completion);
}

// The target does not depend on the present position, unlike that of Up and Down. With marks of
// 0.1, a value of 2 and the float upright, it is (0, -0.2, 0).
void FloatsObject::PlayFloatsBaitAnimation_Pull(int, const FloatsAnimation& animation, engine::Callback<> completion) {
  tween::LocalRotate(*floats, Vector3::Zero(), animation.duration).SetEase(animation.ease);
  // Along the float's axis in the world, measured from its local origin.
  const Vector3 to = floats->up() * (-animation.value * floatsNumUnitLength);
  tween::LocalMove(*floats, to, animation.duration).SetEase(animation.ease).OnComplete(completion);
}

// Changes x alone and keeps the present tilt. A positive value goes towards negative x: from 0.5,
// with marks of 0.1 and a value of 3, to 0.2.
void FloatsObject::PlayFloatsBaitAnimation_Move(int, const FloatsAnimation& animation, engine::Callback<> completion) {
  const float to = floats->localPosition().x - animation.value * floatsNumUnitLength;
  tween::To(tween::Axis(tween::LocalPosition(*floats), 0), to, animation.duration)
      .SetEase(animation.ease)
      .OnComplete(completion);
}

// The same strength applies on all three axes. The target is set to `floats` so that the calls
// that kill, pause or look for its tweens take in the shake too.
void FloatsObject::PlayFloatsBaitAnimation_Shake(int, const FloatsAnimation& animation, engine::Callback<> completion) {
  tween::Shake(tween::LocalPosition(*floats), Vector3::One() * animation.value, animation.duration, 10, 90, true)
      .SetTarget(floats)
      .SetEase(animation.ease)
      .OnComplete(completion);
}

// Affects the bites only; a placement or sinking tween on `root` goes on.
void FloatsObject::KillSequence(bool complete) { tween::Kill(floats, complete); }

void FloatsObject::TweenLocalRotate(float delay, float duration, Vector3 value) {
  tween::LocalRotate(*root, value, duration).SetDelay(delay);
}

void FloatsObject::TweenLocalMove(float delay, float duration, Vector3 value) {
  tween::LocalMove(*root, value, duration).SetDelay(delay);
}

void FloatsObject::TweenLocalMoveNum(float delay, float duration, int num) {
  // In floats, since a script's number may lie anywhere in the int range.
  const float marks = static_cast<float>(floatsNum) - static_cast<float>(num);
  // With 10 marks of 0.1 and `num` 4, six marks go under and z becomes -0.6. A `num` above
  // floatsNum gives a positive z. The target's x and y are 0, so any sideways offset of the root
  // is tweened away as well.
  TweenLocalMove(delay, duration, {0, 0, -marks * floatsNumUnitLength});
}

void FloatsObject::UpdateRipple() {
  if (!fxRippleEnable || !fishingObject) return;
  const auto& cast = fishingObject->actionCast;
  if (!cast.fxRipple || !(cast.fxRipplePlayTime > 0)) return;
  fxRippleTick += engine::Time().deltaTime();
  // fxRippleTime starts at 0, so the first update that gets here spawns at once, and later ones
  // wait for the interval. With an interval of 0.5 and frames of 0.2 the tick goes 0.2, 0.4, 0.6
  // and the third frame spawns; the surplus 0.1 is dropped, and one frame never makes two ripples.
  if (fxRippleTick < fxRippleTime) return;
  fxRippleTick = 0;
  fxRippleTime = cast.fxRipplePlayInterval;
  CreateRipple(cast.fxRipple, cast.fxRippleSizeScale, cast.fxRippleSizeDistortion);
}

void FloatsObject::UpdateBubble() {
  if (!fishingObject) return;
  const auto& watch = fishingObject->actionWatch;
  if (!watch.fxBubble || !(watch.fxBubbleDuration > 0)) return;
  fxBubbleTick += engine::Time().deltaTime();
  if (fxBubbleTick < fxBubbleTime) return;
  // A new wait is drawn for each bubble, so they do not rise in a steady beat.
  fxBubbleTime = engine::Random::Range(watch.fxBubbleIntervalMin, watch.fxBubbleIntervalMax);
  fxBubbleTick = 0;
  // Each axis is drawn and mirrored on its own. With a minimum of 1 and a maximum of 3, x lies
  // between -1 and 3, or between -3 and 1 when mirrored.
  float x = engine::Random::Range(-watch.fxBubbleRangeMin, watch.fxBubbleRangeMax);
  float z = engine::Random::Range(-watch.fxBubbleRangeMin, watch.fxBubbleRangeMax);
  if (engine::Random::Value() <= 0.5f) x = -x;
  if (engine::Random::Value() <= 0.5f) z = -z;
  ExpireAfter(Spawn(*watch.fxBubble, root->parent(), {x, 0, z}), watch.fxBubbleDuration);
}

void FloatsObject::UpdateFloatsWatchIdle() {
  // A bite holds the bob, and its clock, still.
  if (tween::IsTweening(floats)) return;
  idleTick += engine::Time().deltaTime();
  // Writes `idle` and not `floats`, so the pose a bite ended in is kept. At 2 radians per second
  // the sine peaks after about 0.785 seconds, where the offset equals floatsIdleAmount.
  idle->SetLocalPosition(floatsIdleAmount * std::sin(idleTick * floatsIdleSpeed));
}

void FloatsObject::OnDispose() {
  tween::Kill(root);
  tween::Kill(floats);
  FloatCharacter().ClearAvatar();
}

// Tweens run on both transforms, so both must be held here and released in OnResume. The bob is no
// tween and moves only through the status update.
void FloatsObject::OnPause() {
  tween::Pause(root);
  tween::Pause(floats);
}

void FloatsObject::OnResume() {
  tween::Play(root);
  tween::Play(floats);
}

void FloatsObject::OnReset() {
  tweenScale = 1;
  timeScale = 1;
  fxRippleEnable = false;
  tween::Kill(root);
  tween::Kill(floats);
}

void FloatsObject::OnSetStatus(FISHING_STATUS status, int) {
  if (status == FISHING_STATUS::Watch) {
    // Clock and position are zeroed together: the sine of 0 is 0, so the bob starts without a
    // jump.
    idleTick = 0;
    idle->SetLocalPosition(Vector3::Zero());
    if (fishingObject) {
      const auto& watch = fishingObject->actionWatch;
      fxBubbleTime = engine::Random::Range(watch.fxBubbleIntervalMin, watch.fxBubbleIntervalMax);
    }
    SetRendererEnable(true);
    fxRippleEnable = true;
  } else {
    // A bite still running when watching ends is dropped here, and ripples go off. Cast therefore
    // shows ripples only once they are switched on again after the status change.
    tween::Kill(floats);
    SetRendererEnable(false);
    fxRippleEnable = false;
  }
  // Runs for both branches, so a splash must be enabled after the status change, not before it.
  SetSplashFXEnable(false);
}

void FloatsObject::OnUpdateStatus() {
  switch (fishingStatus) {
    case FISHING_STATUS::Watch:
      UpdateRipple();
      UpdateBubble();
      UpdateFloatsWatchIdle();
      break;
    // No bubbles or bob while casting; the ripple timer is shared with Watch and carries its tick
    // over.
    case FISHING_STATUS::Cast: UpdateRipple(); break;
    default: break;
  }
}

}  // namespace Fishing::Floats
