#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

/// Owns the tweens and advances them in the order they were made: `State<Tweener>()`.
class Tweener {
 public:
  Tweener();
  ~Tweener();

  /// `subject` is the object that the tween changes, if there is one.
  Tween& Add(std::shared_ptr<Tween> tween, const Ref<Object>& subject);
  /// The active tweens of `target`. It costs the same however many others there are.
  std::span<Tween* const> Of(const Ref<Object>& target) const;
  std::size_t count() const { return tweens_.size(); }

 private:
  friend class Tween;

  void Retarget(Tween& tween, Lifetime target);
  void Advance(UpdateType type);
  void Sweep();

  std::vector<std::shared_ptr<Tween>> tweens_;
  std::unordered_map<const void*, std::vector<Tween*>> byTarget_;
};

}  // namespace engine
