#pragma once

#include <optional>
#include <span>

#include "engine/animation/animator_graph.h"
#include "engine/animation/playhead.h"
#include "engine/animation/rig.h"

namespace engine {

/// All zeros when there is no such state.
struct AnimatorStateInfo {
  static constexpr bool kCopiedToScripts = true;
  int nameHash = 0;
  /// The passes played: 1.5 is the middle of the second.
  float normalizedTime = 0;
  /// Of one pass at speed 1, in seconds.
  float length = 0;
  float speed = 0;
  bool loop = false;

  bool IsName(std::string_view name) const { return nameHash == NameHash(name); }
};

/// All zeros outside a transition.
struct AnimatorTransitionInfo {
  static constexpr bool kCopiedToScripts = true;
  int fromHash = 0;
  int toHash = 0;
  float duration = 0;
  /// From 0 to 1.
  float normalizedTime = 0;
};

/// One layer of one Animator as it runs. During a transition the state that is being left is still the current one.
class AnimatorLayer {
 public:
  /// The graph and the animator's parameter values outlive it.
  AnimatorLayer(const AnimatorGraph& graph, const AnimatorGraph::Layer& layer, std::span<double> values);

  float weight;

  int FindState(int id) const { return layer_->FindState(id); }
  /// Fades over `duration` seconds, or cuts. Without `passes`, a state that is still under way goes on.
  void Enter(int state, std::optional<float> passes, float duration);
  /// Takes the first transition that is due, moves on, and adds the events that were passed to `calls`.
  void Advance(float seconds, std::vector<const std::string*>& calls);
  /// False when there was no clip to add.
  bool AddTo(Rig& rig, Node& root) const;

  bool inTransition() const { return next_.has_value(); }
  const std::string& stateName() const { return current_.state->name; }
  AnimatorStateInfo stateInfo() const;
  AnimatorTransitionInfo transitionInfo() const;

 private:
  using State = AnimatorGraph::State;
  using Motion = AnimatorGraph::Motion;

  struct Playing {
    const State* state;
    Playhead head;
  };
  /// The two clips that a state plays, and the second one's share.
  struct Mix {
    const Motion* first = nullptr;
    const Motion* second = nullptr;
    float share = 0;

    float length() const;
  };

  Playing& destination() { return next_ ? *next_ : current_; }
  bool IsDue(const AnimatorGraph::Transition& transition);
  void TakeTransition();
  void Advance(Playing& playing, float seconds, std::vector<const std::string*>& calls) const;
  Mix MixOf(const State& state) const;
  float SpeedOf(const State& state) const;

  const AnimatorGraph* graph_;
  const AnimatorGraph::Layer* layer_;
  std::span<double> values_;
  Playing current_;
  std::optional<Playing> next_;
  float fadeDuration_ = 0;
  float faded_ = 0;  ///< From 0 to 1.
};

}  // namespace engine
