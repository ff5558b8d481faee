#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

/// A tween that plays other tweens and callbacks along one time line. Fill it in the frame that makes it. A tween
/// that joins it keeps its own delay, ease and loops, and follows the sequence in all else.
class Sequence final : public Tween {
 public:
  Sequence();

  /// Playing a sequence plays what it holds within the same call, so sequences nest at most this deep.
  static constexpr int kDeepestNesting = 500;

  /// Throws an ArgumentError for a tween that is this sequence or holds it, or that would nest sequences deeper than
  /// kDeepestNesting. One that is already in a sequence stays where it is.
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
    double end = 0;      ///< While it is among the ended parts, the time under which it is open again.
    bool ended = false;  ///< Whether it is among them.
  };

  /// How far below `tween` its deepest sequence lies, -1 when it holds none and is none; nothing when it is this
  /// sequence or holds it.
  std::optional<int> LevelsBelow(const Tween& tween) const;
  /// Gives `tween`, and what it holds, their levels below the outermost sequence.
  static void Renumber(Tween& tween, int level);
  /// Shows `visit` the tween and each that it holds at any depth, with how far below it that one is, for as long as
  /// `visit` says to go on. Says whether it saw them all.
  template <class T, class Visit>
  static bool Walk(T& tween, Visit visit);
  Motion Begin();
  void PlayTo(float time);
  /// Onward, only the parts that have started and not completed, and those that start now.
  void PlayOnTo(float time);
  /// Back, only the running parts, the completed ones that `time` lies before the end of, and those it lies before
  /// the start of; in order of place, as when it played every part that had started.
  void PlayBackTo(float time);
  /// Keeps the part at `place` among the running or the ended ones, as it now stands; says whether it runs.
  bool Sort(std::size_t place);
  /// Takes the part at `place` out of the ended ones.
  void Reopen(std::size_t place);
  void Rewind();
  void OnNextLoop() override;
  void Release() override;

  std::vector<Entry> entries_;        ///< In the order they were put in, and in order of time once it plays.
  std::vector<std::size_t> running_;  ///< The places of the parts that have started and not completed.
  /// The parts that have started and completed, as a heap with the latest end on top: what running back opens again.
  /// One taken out stays until it comes to the top, where it is passed over, as its entry no longer says it ended
  /// there. A part whose timing a script changes after it completed keeps the end it had then, as it is not played
  /// onward again.
  std::vector<std::pair<double, std::size_t>> ended_;
  std::size_t started_ = 0;  ///< The parts before this one have started.
  float played_ = 0;         ///< The time it was last played to.
};

}  // namespace engine
