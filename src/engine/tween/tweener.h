#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

/// Owns the tweens and advances them in the order they were made: `State<Tweener>()`.
///
/// Making, killing and retargeting a tween cost a constant, and a frame costs a constant for each tween that no
/// sequence holds: the tweens in sequences are left to them, so that a sequence of many parts costs a frame only its
/// playing ones.
class Tweener {
 public:
  Tweener();
  ~Tweener();

  /// `subject` is the object that the tween changes, if there is one.
  Tween& Add(std::shared_ptr<Tween> tween, const Ref<Object>& subject);
  /// The active tweens of `target`, in the order they were made. It costs the same however many others there are.
  std::vector<Tween*> Of(const Ref<Object>& target) const;
  std::size_t count() const { return tweens_.size() - holes_; }

 private:
  friend class Tween;

  /// The tweens of one target, in order, with holes where some have gone.
  struct Targeted {
    std::vector<Tween*> tweens;
    std::size_t holes = 0;
  };

  void Retarget(Tween& tween, Lifetime target);
  void Untarget(Tween& tween);
  /// Its callbacks are let go at the end of the frame.
  void Killed(Tween& tween);
  void Advance(UpdateType type);
  void Sweep();
  void CloseHoles();

  std::vector<std::shared_ptr<Tween>> tweens_;  ///< Each at its `place_`, or a hole once swept.
  std::size_t holes_ = 0;
  std::vector<Tween*> free_;    ///< Those that no sequence holds, which the frame advances, in order.
  std::vector<Tween*> killed_;  ///< Since the last sweep.
  std::unordered_map<const void*, Targeted> byTarget_;
};

}  // namespace engine
