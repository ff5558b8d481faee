#pragma once

#include <functional>

#include "engine/core/callback.h"
#include "engine/math/curve.h"
#include "engine/tween/ease.h"

namespace engine {

enum class LoopType { Restart, Yoyo, Incremental };
/// The phase of the frame in which a tween advances.
enum class UpdateType { Normal, Late, Fixed };

/// A change spread over time. The functions of tweens.h make one; it plays from the tweens' next turn on, so options
/// are set right after:
///
///   tween::LocalMove(transform, to, 0.5f).SetEase(Ease::OutBack).OnComplete([] { ... });
///
/// Start values are read when the delay ends. A tween runs whether or not its target is active, and is killed when
/// its target is destroyed, at the end of that frame, or one in a sequence when the sequence next comes to it. Keep one
/// by `Ref`. Anything may be done to any tween from any callback, and whatever is done to a killed one has no effect.
class Tween : public Object {
 public:
  /// Shows the state at eased progress `t`, after `laps` whole incremental loops.
  using Motion = std::function<void(float t, int laps)>;
  /// Reads the start values.
  using Begin = std::function<Motion(Tween&)>;

  Tween(float duration, Begin begin, Ease defaultEase);
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  Tween& SetEase(Ease ease);
  Tween& SetEase(int code) { return SetEase(static_cast<Ease>(code)); }
  /// From time 0 to the curve's last key.
  Tween& SetEase(Curve curve);
  Tween& SetDelay(float seconds);
  /// -1 for ever; 0 counts as 1.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetUnscaled(bool unscaled = true);
  Tween& SetUpdate(UpdateType type);
  /// Values are rounded to whole numbers.
  Tween& SetSnapping(bool snapping = true);
  /// The duration is a speed, in units a second.
  Tween& SetSpeedBased(bool speedBased = true);
  /// Without it, a completed tween stays with its target until it is killed.
  Tween& SetAutoKill(bool autoKill);
  /// The object under which the by-target operations find this tween. At first it is the one that is changed.
  Tween& SetTarget(const Ref<Object>& target);
  Tween& OnUpdate(Callback<> callback);
  Tween& OnComplete(Callback<> callback);

  Tween& Pause();
  Tween& Play();
  /// With `complete`, one that has an end first jumps to it and calls its completion.
  void Kill(bool complete = false);

  /// Until it is killed.
  bool isActive() const { return !killed_; }
  bool isPlaying() const { return !killed_ && !paused_ && !completed_; }
  bool isComplete() const { return completed_; }

  // For the kinds of tween.
  bool snapping() const { return snapping_; }
  /// Says how far a speed-based tween has to go.
  void SetDistance(float distance);

 protected:
  /// With its delay and loops; an endless one counts once.
  float length() const { return delay_ + duration_ * static_cast<float>(loops_ > 0 ? loops_ : 1); }

 private:
  friend class Sequence;
  friend class Tweener;

  /// Shows the state `elapsed` seconds after it began to play, and completes it at its end.
  void Seek(double elapsed);
  void Show(double time, bool finished);
  float Eased(float t) const;
  bool Orphaned() const;
  virtual void OnNextLoop() {}
  /// Lets go of the callbacks, which may hold the script that holds this tween.
  virtual void Release();

  Begin begin_;
  Motion motion_;
  Callback<> onUpdate_, onComplete_;
  Lifetime subject_, target_;
  Curve curve_;
  Ease ease_, defaultEase_;
  LoopType loopType_ = LoopType::Restart;
  UpdateType updateType_ = UpdateType::Normal;
  double elapsed_ = 0;
  float duration_;
  float delay_ = 0;
  int loops_ = 1;
  int loop_ = 0;
  int level_ = 0;                             ///< How many sequences hold it.
  std::size_t place_ = -1, targetPlace_ = 0;  ///< Where the Tweener keeps it, among all and among its target's.
  bool unscaled_ = false, snapping_ = false, speedBased_ = false, autoKill_ = true;
  bool paused_ = false, showing_ = false, completed_ = false, killed_ = false, nested_ = false;
};

}  // namespace engine
