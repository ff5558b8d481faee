#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace engine {

/// How far a clip has been played, in passes: 1.5 is the middle of the second.
class Playhead {
 public:
  Playhead() = default;
  Playhead(double passes, bool loop);

  double passes() const { return passes_; }
  /// The place within the clip, from 0 to 1.
  float phase() const;
  bool finished() const { return !loop_ && passes_ >= 1; }

  void Advance(double passes);
  /// Whether the last advance went forward over `mark`, in any pass when it loops. The first includes its start.
  bool Crossed(double mark) const;
  /// Adds the calls of the events that the last advance went over, in a clip of that length.
  void CollectCalls(std::span<const ClipEvent> events, float length, std::vector<const std::string*>& calls) const;

 private:
  double passes_ = 0;
  double before_ = 0;
  bool loop_ = false;
  bool started_ = false;
};

/// Makes and clears the calls on the components of `node`. They may do anything, and so may refill the list.
void MakeCalls(Node& node, std::vector<const std::string*>& calls);

}  // namespace engine
