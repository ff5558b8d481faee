#pragma once

#include "engine/animation/clip_player.h"
#include "engine/world/component.h"
#include "engine/world/node.h"

namespace UI {

/// Plays its node's clip on request, and again whenever the node is enabled while it is meant to be playing.
class UIAnimation : public engine::Component {
 public:
  void Play();
  void Stop();
  bool isPlaying() const { return playing_; }

 private:
  void OnCreate() override;
  void OnEnable() override;

  engine::Ref<engine::ClipPlayer> animation_;
  bool playing_ = false;
};

}  // namespace UI
