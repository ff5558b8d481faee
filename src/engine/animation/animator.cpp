/*
 * Runs the layers of a graph over one shared list of parameter values. An update advances each
 * layer, gathers their poses in one rig, applies that to the nodes, and then makes the calls that
 * fell due. Entering a state only changes its layer; the nodes follow with the next update.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animated.h"

namespace engine {

void Animator::SetGraph(std::shared_ptr<AnimatorGraph> graph) {
  layers_.clear();
  values_.clear();
  rig_.Rebind();
  graph_ = std::move(graph);
  if (!graph_) return;
  // values_[i] belongs to graph_->parameters[i], which is how Get and Set find it. The list is
  // complete before the first layer is handed it.
  for (const AnimatorGraph::Parameter& parameter : graph_->parameters) values_.push_back(parameter.initial);
  for (const AnimatorGraph::Layer& layer : graph_->layers) layers_.emplace_back(*graph_, layer, values_);
}

bool Animator::CrossFade(AnimatorId state, float seconds, int layer, std::optional<float> normalizedTime) {
  // From here on `layer` is a real index, or -1 when no layer that was asked for has the state.
  layer = LayerWith(state, layer);
  if (layer >= 0) layers_[layer].Enter(layers_[layer].FindState(state.hash), normalizedTime, seconds);
  return layer >= 0;
}

void Animator::Update(float seconds) {
  bool posed = false;
  for (AnimatorLayer& layer : layers_) {
    layer.Advance(seconds * speed, calls_);
    // `|=` does not short-circuit, so each layer adds its pose even after an earlier one has
    // returned true.
    posed |= layer.AddTo(rig_, node());
  }
  posed ? rig_.Apply() : rig_.LetGo();
  // The calls wait until the loop is over, because a component called here may change the graph,
  // and that clears `layers_`.
  MakeCalls(node(), calls_);
}

void Animator::SetLayerWeight(int layer, float weight) {
  if (HasLayer(layer)) layers_[layer].weight = weight;
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
  return HasLayer(layer) ? layers_[layer].stateInfo() : AnimatorStateInfo();
}

std::string_view Animator::CurrentStateName(int layer) const {
  return HasLayer(layer) ? layers_[layer].stateName() : std::string_view();
}

AnimatorTransitionInfo Animator::CurrentTransition(int layer) const {
  return HasLayer(layer) ? layers_[layer].transitionInfo() : AnimatorTransitionInfo();
}

void Animator::OnEnable() { animated_.Join(State<Animated<Animator, Phase::Animation>>(), *this); }

void Animator::OnDisable() {
  animated_.Leave();
  // If the node is still active, only the component was switched off, and the layers keep their
  // place. Otherwise each layer goes back to its state 0, at time 0 and without a fade.
  if (node().activeInHierarchy()) return rig_.LetGo();
  for (AnimatorLayer& layer : layers_) layer.Enter(0, 0.f, 0);
}

int Animator::LayerWith(AnimatorId state, int layer) const {
  for (int i = 0; i < layerCount(); ++i) {
    if ((layer == kAnyLayer || layer == i) && layers_[i].FindState(state.hash) != AnimatorGraph::kNone) return i;
  }
  return -1;
}

// Numbers, booleans and triggers share one list of doubles, so GetBool is true for a number such
// as 0.5.
double Animator::Get(AnimatorId parameter) const {
  const int index = graph_ ? graph_->FindParameter(parameter.hash) : AnimatorGraph::kNone;
  return index == AnimatorGraph::kNone ? 0 : values_[index];
}

void Animator::Set(AnimatorId parameter, double value) {
  const int index = graph_ ? graph_->FindParameter(parameter.hash) : AnimatorGraph::kNone;
  if (index != AnimatorGraph::kNone) values_[index] = value;
}

}  // namespace engine
