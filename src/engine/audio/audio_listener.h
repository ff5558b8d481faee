#pragma once

#include "engine/audio/mixer.h"
#include "engine/core/context.h"
#include "engine/world/component.h"

namespace engine {

/// Where positional sounds are heard from. Of several, the one enabled last counts; with none, the world's origin.
class AudioListener : public Component {
 private:
  void OnEnable() override { listening_.Join(State<Mixer>().listeners_, *this); }
  void OnDisable() override { listening_.Leave(); }

  StableList<AudioListener>::Membership listening_;
};

}  // namespace engine
