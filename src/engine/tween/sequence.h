#pragma once

#include <vector>

#include "engine/tween/tween.h"

namespace engine {

/// A tween that plays other tweens and callbacks along one time line. Fill it in the frame that makes it. A tween
/// that joins it keeps its own delay, ease and loops, and follows the sequence in all else.
class Sequence final : public Tween {
 public:
  Sequence();

  /// Throws an ArgumentError for a tween that is this sequence or holds it. One that is already in a sequence stays
  /// where it is.
  Sequence& Insert(float time, Tween& tween);
  Sequence& InsertCallback(float time, Callback<> callback);
  // These add at the present end.
  Sequence& Append(Tween& tween) { return Insert(duration_, tween); }
  Sequence& AppendCallback(Callback<> callback) { return InsertCallback(duration_, std::move(callback)); }
  Sequence& AppendInterval(float seconds);

 private:
  struct Entry {
    float time;
    std::shared_ptr<Tween> tween;
  };

  /// Whether `tween` is this sequence or holds it at any depth.
  bool HeldBy(const Tween& tween) const;
  void PlayTo(float time);
  void OnNextLoop() override;
  void Release() override;

  std::vector<Entry> entries_;  ///< In order of time.
};

}  // namespace engine
