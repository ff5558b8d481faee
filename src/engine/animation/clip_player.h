#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/playhead.h"
#include "engine/animation/rig.h"
#include "engine/world/component.h"

namespace engine {

/// Plays one clip at a time on the nodes below its own, without states. Disabling it stops it.
class ClipPlayer : public Component {
 public:
  /// The default clip.
  std::shared_ptr<AnimationClip> clip;
  /// Further ones, to play by name.
  std::vector<std::shared_ptr<AnimationClip>> clips;
  /// Whether the default clip starts whenever the player is enabled.
  bool playOnLoad = true;
  bool loop = false;
  float speed = 1;

  // A clip that is playing already goes on. False when there is no such clip.
  bool Play() { return Begin(clip); }
  bool Play(std::string_view name);
  /// Leaves the nodes as they are.
  void Stop();
  /// True for a player that will play on load even before its OnEnable, so its neighbours' OnCreate can ask.
  bool isPlaying() const { return playing_ || (awaitingLoad_ && playOnLoad && IsAlive(clip)); }

  void Update(float seconds);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnChildrenChanged() override { rig_.Rebind(); }

  bool Begin(const std::shared_ptr<AnimationClip>& chosen);

  std::shared_ptr<AnimationClip> playing_;
  bool awaitingLoad_ = true;
  Playhead head_;
  Rig rig_;
  std::vector<const std::string*> calls_;
  StableList<ClipPlayer>::Membership animated_;
};

}  // namespace engine
