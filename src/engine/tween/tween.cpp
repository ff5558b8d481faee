/*
 * Runs one tween from elapsed seconds to a shown state. The Tweener, or a Sequence that holds the
 * tween, calls Seek, which takes off the delay, obtains the motion from begin_ on the first
 * showing and leaves it to Show to find loop and progress. Kill only marks the tween and reports
 * it to the Tweener, whose sweep calls Release later, so callbacks outlive the kill until then.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/core/context.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/tween/tweener.h"

namespace engine {
namespace {

// Thirty frames of a thirtieth of a second must end a tween of one second, however the sum is rounded.
constexpr double kSlack = 1e-5;

// NaN also fails the comparison and becomes 0.
float NotNegative(float seconds) { return seconds > 0 ? seconds : 0; }

}  // namespace

Tween::Tween(float duration, Begin begin, Ease defaultEase)
    : begin_(std::move(begin)), ease_(defaultEase), defaultEase_(defaultEase), duration_(NotNegative(duration)) {}

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease == Ease::Default ? defaultEase_ : ease;
  // Eased prefers a curve to ease_, so an old curve would hide the ease just chosen.
  curve_ = {};
  return *this;
}

Tween& Tween::SetEase(Curve curve) { return curve_ = std::move(curve), *this; }

Tween& Tween::SetDelay(float seconds) { return delay_ = NotNegative(seconds), *this; }

Tween& Tween::SetLoops(int loops, LoopType type) {
  loops_ = loops == 0 ? 1 : loops;
  loopType_ = type;
  return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) { return unscaled_ = unscaled, *this; }

Tween& Tween::SetUpdate(UpdateType type) { return updateType_ = type, *this; }

Tween& Tween::SetSnapping(bool snapping) { return snapping_ = snapping, *this; }

Tween& Tween::SetSpeedBased(bool speedBased) { return speedBased_ = speedBased, *this; }

Tween& Tween::SetAutoKill(bool autoKill) { return autoKill_ = autoKill, *this; }

Tween& Tween::SetTarget(const Ref<Object>& target) {
  if (!killed_) State<Tweener>().Retarget(*this, target.lifetime());
  return *this;
}

Tween& Tween::OnUpdate(Callback<> callback) {
  if (!killed_) onUpdate_ = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(Callback<> callback) {
  if (!killed_) onComplete_ = std::move(callback);
  return *this;
}

Tween& Tween::Pause() { return paused_ = true, *this; }

Tween& Tween::Play() { return paused_ = false, *this; }

void Tween::Kill(bool complete) {
  // An infinite time passes the end of any finite number of loops. While showing_ is set the jump
  // is left out, as it would enter Seek again from within the motion or its callbacks.
  if (complete && loops_ > 0 && !showing_) Seek(std::numeric_limits<double>::infinity());
  // The Seek above may already have killed the tween, so only the first kill is reported to the
  // Tweener.
  if (std::exchange(killed_, true)) return;
  Tweener& tweener = State<Tweener>();
  tweener.Retarget(*this, {});
  tweener.Killed(*this);
}

void Tween::SetDistance(float distance) {
  // Until this call duration_ holds the speed: a distance of 10 at 5 units a second becomes 2
  // seconds.
  if (speedBased_) duration_ = duration_ > 0 ? NotNegative(distance / duration_) : 0;
}

// A key without a living object means the object was lost; no key means there never was one.
bool Tween::Orphaned() const { return (subject_.key() && !subject_.alive()) || (target_.key() && !target_.alive()); }

void Tween::Seek(double elapsed) {
  if (Orphaned()) Kill();
  // A nested tween may be sought again after completion, since its sequence can run back. Once
  // motion_ exists the delay no longer stops it, so running back into the delay shows the start
  // state.
  if (killed_ || (completed_ && !nested_) || (elapsed + kSlack < delay_ && !motion_)) return;

  bool finished = false;
  showing_ = true;
  try {
    if (!motion_) motion_ = begin_(*this);
    const double time = std::max(elapsed - delay_, 0.0);
    finished = loops_ > 0 && time + kSlack >= static_cast<double>(duration_) * loops_;
    if (!finished || !completed_) Show(time, finished);
  } catch (const std::exception& error) {
    LogException(error);
    Kill();
  }
  showing_ = false;

  // Completion is called only on the change from unfinished to finished; running back clears
  // completed_, so a nested tween can complete again.
  if (killed_ || std::exchange(completed_, finished) || !finished) return;
  // Killed first, so that the completion sees its target at rest.
  if ((autoKill_ || !target_.key()) && !nested_) Kill();
  Guarded(onComplete_);
}

void Tween::Show(double time, bool finished) {
  const double loopsRun = duration_ > 0 ? time / duration_ : 0;
  // With a duration of 2, time 5 gives loop 2 at progress 0.5. The end of three loops is loop 2 at
  // progress 1, not loop 3 at 0.
  const int loop = finished ? loops_ - 1 : FloorToInt(loopsRun);
  const float t = finished || duration_ == 0 ? 1 : static_cast<float>(loopsRun - std::floor(loopsRun));
  if (std::exchange(loop_, loop) < loop && loopType_ != LoopType::Yoyo) OnNextLoop();

  // Odd loops run backward, so a yoyo of two loops ends at progress 0, its start state.
  const bool backward = loopType_ == LoopType::Yoyo && loop % 2 == 1;
  // OnNextLoop can run callbacks that kill this tween or destroy its target, hence the second
  // look.
  if (!killed_ && !Orphaned()) motion_(Eased(backward ? 1 - t : t), loopType_ == LoopType::Incremental ? loop : 0);
  if (!killed_) Guarded(onUpdate_);
}

float Tween::Eased(float t) const {
  // Progress is stretched to the curve's own time: with the last key at 2, progress 0.5 reads the
  // curve at 1.
  return curve_.empty() ? Evaluate(ease_, t) : curve_.Evaluate(t * curve_.keys().back().time);
}

void Tween::Release() {
  begin_ = nullptr;
  motion_ = nullptr;
  onUpdate_ = onComplete_ = nullptr;
}

}  // namespace engine
