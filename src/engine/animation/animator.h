#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/animator_layer.h"
#include "engine/world/component.h"

namespace engine {

/// A state or a parameter, by its name or by the NameHash of that.
struct AnimatorId {
  constexpr AnimatorId(int nameHash) : hash(nameHash) {}
  constexpr AnimatorId(std::string_view name) : hash(NameHash(name)) {}
  constexpr AnimatorId(const char* name) : hash(NameHash(name)) {}
  AnimatorId(const std::string& name) : hash(NameHash(name)) {}

  int hash;
};

/// Plays an AnimatorGraph on the nodes below its own, between the update and the late update. Disabled, it stands
/// still and leaves the nodes to others, but takes every call. Deactivating its node returns it to its first states.
///
/// An unknown state, parameter or layer is harmless: writes do nothing and reads give zeros.
class Animator : public Component {
 public:
  static constexpr int kAnyLayer = -1;

  float speed = 1;

  const std::shared_ptr<AnimatorGraph>& graph() const { return graph_; }
  /// Starts afresh.
  void SetGraph(std::shared_ptr<AnimatorGraph> graph);

  /// The state is current at once, and shows with the next update. Without `normalizedTime` it starts from its
  /// beginning, unless it is already under way. kAnyLayer is the first that has the state. False when none has.
  bool Play(AnimatorId state, int layer = kAnyLayer, std::optional<float> normalizedTime = {}) {
    return CrossFade(state, 0, layer, normalizedTime);
  }
  bool CrossFade(AnimatorId state, float seconds, int layer = kAnyLayer, std::optional<float> normalizedTime = {});
  bool HasState(AnimatorId state, int layer = kAnyLayer) const { return LayerWith(state, layer) >= 0; }
  /// Moves on, poses the nodes and makes the clip events' calls, enabled or not. With 0 it shows where it stands.
  void Update(float seconds);

  float GetFloat(AnimatorId parameter) const { return static_cast<float>(Get(parameter)); }
  int GetInteger(AnimatorId parameter) const { return Truncate(Get(parameter)); }
  bool GetBool(AnimatorId parameter) const { return Get(parameter) != 0; }
  void SetFloat(AnimatorId parameter, float value) { Set(parameter, value); }
  void SetInteger(AnimatorId parameter, int value) { Set(parameter, value); }
  void SetBool(AnimatorId parameter, bool value) { Set(parameter, value); }
  /// It stays set until a transition uses it.
  void SetTrigger(AnimatorId parameter) { Set(parameter, 1); }
  void ResetTrigger(AnimatorId parameter) { Set(parameter, 0); }

  int layerCount() const { return static_cast<int>(layers_.size()); }
  float LayerWeight(int layer) const { return HasLayer(layer) ? layers_[layer].weight : 0; }
  void SetLayerWeight(int layer, float weight);

  // During a transition the current state is the one being left.
  AnimatorStateInfo CurrentState(int layer = 0) const;
  std::string_view CurrentStateName(int layer = 0) const;
  bool IsInTransition(int layer = 0) const { return HasLayer(layer) && layers_[layer].inTransition(); }
  AnimatorTransitionInfo CurrentTransition(int layer = 0) const;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnChildrenChanged() override { rig_.Rebind(); }

  bool HasLayer(int layer) const { return layer >= 0 && layer < layerCount(); }
  int LayerWith(AnimatorId state, int layer) const;
  double Get(AnimatorId parameter) const;
  void Set(AnimatorId parameter, double value);

  std::shared_ptr<AnimatorGraph> graph_;
  std::vector<double> values_;
  std::vector<AnimatorLayer> layers_;
  Rig rig_;
  std::vector<const std::string*> calls_;
  StableList<Animator>::Membership animated_;
};

}  // namespace engine
