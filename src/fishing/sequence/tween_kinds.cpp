/*
 * Builds an engine tween on the given transform from the stored fields of each step kind. The
 * stored duration is multiplied by timeScale, and the finished motion goes through Timed with that
 * same timeScale. tweenScale touches only depth, in the moves to a point, along z or by an offset;
 * the other kinds do not use it. Codes kept as integers become the engine's enums here.
 */
#include "fishing/sequence/tween_kinds.h"

#include "engine/tween/tweens.h"

namespace Fishing::Floats::Tweening {

namespace tween = engine::tween;
using engine::Ref;
using engine::Transform;
using engine::Vector3;

namespace {

// x and y pass unchanged, so a different scale alters how deep the float goes but not where it
// drifts sideways.
Vector3 DepthScaled(Vector3 v, float tweenScale) { return {v.x, v.y, Tween::ScaleDepth(v.z, tweenScale)}; }

// The stored code has to equal the engine's enumerator value; renumbering that enum would change
// what existing streams mean.
tween::RotateMode RotateMode(std::int32_t code) { return static_cast<tween::RotateMode>(code); }

}  // namespace

Ref<engine::Tween> TweenLocalMove::GetTween(Transform& transform, float tweenScale, float timeScale) const {
  // A duration of 2 at a timeScale of 0.5 makes a move of length 1.
  return Timed(tween::LocalMove(transform, DepthScaled(to, tweenScale), duration * timeScale).SetSnapping(snapping),
               timeScale);
}

// One body serves three kinds: Axis picks the component of the local position that moves, and the
// other two are left alone. `this->` delays the lookup of duration and Timed until the base, which
// depends on the template parameters, is known.
template <class Kind, TweenType Code, int Axis>
Ref<engine::Tween> TweenLocalMoveAxis<Kind, Code, Axis>::GetTween(Transform& transform, float tweenScale,
                                                                  float timeScale) const {
  const float end = Axis == 2 ? Tween::ScaleDepth(to, tweenScale) : to;
  engine::Tween& moving =
      tween::To(tween::Axis(tween::LocalPosition(transform), Axis), end, this->duration * timeScale);
  return this->Timed(moving.SetSnapping(snapping), timeScale);
}

// The body above is visible only here, so each axis kind must be instantiated here for its
// GetTween to link.
template class TweenLocalMoveAxis<TweenLocalMoveX, TweenType::LocalMoveX, 0>;
template class TweenLocalMoveAxis<TweenLocalMoveY, TweenType::LocalMoveY, 1>;
template class TweenLocalMoveAxis<TweenLocalMoveZ, TweenType::LocalMoveZ, 2>;

Ref<engine::Tween> TweenLocalJump::GetTween(Transform& transform, float, float timeScale) const {
  // endValue goes in as stored, so its z is the same at every tweenScale.
  return Timed(tween::Jump(tween::LocalPosition(transform), endValue, jumpPower, numJumps, duration * timeScale)
                   .SetSnapping(snapping),
               timeScale);
}

Ref<engine::Tween> TweenLocalRotate::GetTween(Transform& transform, float, float timeScale) const {
  return Timed(tween::LocalRotate(transform, to, duration * timeScale, RotateMode(rotateMode)), timeScale);
}

Ref<engine::Tween> TweenLookAt::GetTween(Transform& transform, float, float timeScale) const {
  return Timed(tween::LookAt(transform, towards, duration * timeScale, axisConstraint, up), timeScale);
}

Ref<engine::Tween> TweenPunchPosition::GetTween(Transform& transform, float, float timeScale) const {
  return Timed(tween::Punch(tween::LocalPosition(transform), punch, duration * timeScale, vibrato, elasticity)
                   .SetSnapping(snapping),
               timeScale);
}

Ref<engine::Tween> TweenPunchRotation::GetTween(Transform& transform, float, float timeScale) const {
  // Drives the Euler angles rather than the position, and passes no snapping on.
  return Timed(tween::Punch(tween::LocalEulerAngles(transform), punch, duration * timeScale, vibrato, elasticity),
               timeScale);
}

Ref<engine::Tween> TweenShakePosition::GetTween(Transform& transform, float, float timeScale) const {
  return Timed(
      tween::Shake(tween::LocalPosition(transform), strength, duration * timeScale, vibrato, randomness, fadeOut)
          .SetSnapping(snapping),
      timeScale);
}

Ref<engine::Tween> TweenShakeRotation::GetTween(Transform& transform, float, float timeScale) const {
  // Shake gets no fadeOut here, unlike for TweenShakePosition, so its behaviour without that
  // argument applies.
  return Timed(tween::Shake(tween::LocalEulerAngles(transform), strength, duration * timeScale, vibrato, randomness),
               timeScale);
}

Ref<engine::Tween> TweenLocalPath::GetTween(Transform& transform, float, float timeScale) const {
  tween::PathOptions options;
  options.type = static_cast<tween::PathType>(pathType);
  options.mode = static_cast<tween::PathMode>(pathMode);
  options.resolution = resolution;
  // Set for every path step, so the waypoints count as local positions, like the targets of the
  // other moves.
  options.local = true;
  return Timed(tween::FollowPath(transform, waypoints, duration * timeScale, options), timeScale);
}

Ref<engine::Tween> TweenBlendableLocalMoveBy::GetTween(Transform& transform, float tweenScale, float timeScale) const {
  // `by` is an offset added to the position, not an end point like `to` in TweenLocalMove, yet its
  // z is scaled the same way.
  return Timed(tween::Add(tween::LocalPosition(transform), DepthScaled(by, tweenScale), duration * timeScale)
                   .SetSnapping(snapping),
               timeScale);
}

Ref<engine::Tween> TweenBlendableLocalRotateBy::GetTween(Transform& transform, float, float timeScale) const {
  return Timed(tween::AddLocalRotation(transform, by, duration * timeScale, RotateMode(rotateMode)), timeScale);
}

}  // namespace Fishing::Floats::Tweening
