/*
 * Plays one layer's states and hands their clips to a rig. Each step first takes at most one due
 * transition, then moves the playhead of the current state and, during a fade, that of the next
 * one, which becomes the current state once the fade is complete. The clips are later added from
 * the same two states, weighted by how far the fade has come. Parameter values are read live
 * through a span that belongs to the animator, and taking a transition writes to it by resetting
 * triggers.
 */
#include "engine/animation/animator_layer.h"

#include <algorithm>

namespace engine {

// `layer.states` must not be empty, since the first state is entered right here.
AnimatorLayer::AnimatorLayer(const AnimatorGraph& graph, const AnimatorGraph::Layer& layer, std::span<double> values)
    : weight(layer.weight),
      graph_(&graph),
      layer_(&layer),
      values_(values),
      current_{&layer.states.front(), {0, layer.states.front().loop}} {}

void AnimatorLayer::Enter(int index, std::optional<float> passes, float duration) {
  const State& state = layer_->states[index];
  const bool fades = duration > 0;
  // Transitions pass 0 for `passes`, so they restart even a state that is playing. When the state
  // goes on and a fade was asked for, neither branch below runs, and a fade already under way
  // simply continues.
  const bool goesOn = !passes && destination().state == &state && !destination().head.finished();
  const Playing entered = goesOn ? destination() : Playing{&state, {passes.value_or(0), state.loop}};
  if (!fades) {
    current_ = entered;
    next_.reset();
  } else if (!goesOn) {
    // Of a transition that is cut short, the state that shows more is the one to fade from.
    if (next_ && faded_ > 0.5f) current_ = *next_;
    next_ = entered;
    fadeDuration_ = duration;
    faded_ = 0;
  }
}

void AnimatorLayer::Advance(float seconds, std::vector<const std::string*>& calls) {
  TakeTransition();
  Advance(current_, seconds, calls);
  if (!next_) return;
  Advance(*next_, seconds, calls);
  if (seconds > 0) faded_ += seconds / fadeDuration_;
  // With a fade of 0.25 s and steps of 0.1 s, `faded_` goes 0.4, 0.8, 1.2, and the third step ends
  // the fade.
  if (!(faded_ < 1)) current_ = *std::exchange(next_, std::nullopt);
}

// A transition from any state may interrupt a fade, unless the fade already leads to its target.
// One with a fixed origin waits until the fade is over.
bool AnimatorLayer::IsDue(const AnimatorGraph::Transition& transition) {
  if (transition.from == AnimatorGraph::kNone) {
    if (destination().state == &layer_->states[transition.to]) return false;
  } else if (next_ || current_.state != &layer_->states[transition.from]) {
    return false;
  }
  if (transition.after && destination().head.passes() < *transition.after) return false;
  return std::ranges::all_of(transition.conditions, [this](const AnimatorGraph::Condition& condition) {
    return condition.Holds(values_[condition.parameter]);
  });
}

void AnimatorLayer::TakeTransition() {
  for (const AnimatorGraph::Transition& transition : layer_->transitions) {
    if (!IsDue(transition)) continue;
    // Only the transition that is taken uses up its triggers. The order of the list is the
    // priority, because the search ends here.
    for (const AnimatorGraph::Condition& condition : transition.conditions) {
      if (graph_->parameters[condition.parameter].trigger) values_[condition.parameter] = 0;
    }
    return Enter(transition.to, 0.f, transition.duration);
  }
}

void AnimatorLayer::Advance(Playing& playing, float seconds, std::vector<const std::string*>& calls) const {
  const Mix mix = MixOf(*playing.state);
  const float length = mix.length();
  // The playhead counts passes, not seconds: half a second at speed 2 in a mix of 4 s is a quarter
  // of a pass.
  playing.head.Advance(static_cast<double>(seconds) * SpeedOf(*playing.state) / length);
  playing.head.CollectCalls(playing.state->events, length, calls);
  // Only the clip with the larger share gives its events, so a blend of two walks doesn't make
  // each footstep twice. At exactly 0.5 it is the first.
  if (const Motion* leading = mix.share > 0.5f ? mix.second : mix.first) {
    playing.head.CollectCalls(leading->clip->events, leading->clip->length, calls);
  }
}

bool AnimatorLayer::AddTo(Rig& rig, Node& root) const {
  if (!(weight > 0)) return false;
  const auto add = [&](const Playing& playing, float share) {
    const Mix mix = MixOf(*playing.state);
    if (!mix.first) return false;
    // Both clips are sampled at the same phase, which keeps them in step whatever their lengths.
    // At a fade of 0.25 and a mix of 0.4, the next state's clips get 0.15 and 0.1.
    rig.Add(root, mix.first->clip, playing.head.phase(), share * (1 - mix.share));
    rig.Add(root, mix.second->clip, playing.head.phase(), share * mix.share);
    return true;
  };
  bool added = add(current_, next_ ? 1 - faded_ : 1);
  if (next_) added |= add(*next_, faded_);
  if (added) rig.EndLayer(Clamp01(weight));
  return added;
}

AnimatorStateInfo AnimatorLayer::stateInfo() const {
  const State& state = *current_.state;
  return {state.id, static_cast<float>(current_.head.passes()), MixOf(state).length(), SpeedOf(state), state.loop};
}

AnimatorTransitionInfo AnimatorLayer::transitionInfo() const {
  if (!next_) return {};
  return {current_.state->id, next_->state->id, fadeDuration_, faded_};
}

float AnimatorLayer::Mix::length() const {
  const float seconds = first ? Lerp(first->clip->length, second->clip->length, share) : 0;
  // Never zero, because Advance divides by it. A state without clips therefore takes one second
  // for a pass.
  return seconds > 0 ? seconds : 1;
}

AnimatorLayer::Mix AnimatorLayer::MixOf(const State& state) const {
  const std::vector<Motion>& motions = state.motions;
  if (motions.empty()) return {};
  const float value =
      state.blendParameter == AnimatorGraph::kNone ? 0 : static_cast<float>(values_[state.blendParameter]);
  // With motions at 0, 2 and 6, a value of 3 mixes the last two with a share of 0.25. Below the
  // first or above the last position, that one motion fills both places with a share of 0.
  const auto above = std::ranges::upper_bound(motions, value, {}, &Motion::position);
  if (above == motions.begin()) return {&motions.front(), &motions.front()};
  if (above == motions.end()) return {&motions.back(), &motions.back()};
  return {&above[-1], &above[0], InverseLerp(above[-1].position, above[0].position, value)};
}

float AnimatorLayer::SpeedOf(const State& state) const {
  if (state.speedParameter == AnimatorGraph::kNone) return state.speed;
  return state.speed * static_cast<float>(values_[state.speedParameter]);
}

}  // namespace engine
