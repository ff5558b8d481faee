#pragma once

#include "engine/world/component.h"
#include "engine/world/world.h"

namespace engine {

/// The enabled components of one kind, whose `Update(float seconds)` runs in one phase of every frame.
template <class T, Phase kPhase>
class Animated : public StableList<T> {
 public:
  Animated() {
    World::Current().Schedule(
        kPhase, [this] { this->ForEach([seconds = Time().deltaTime()](T& member) { member.Update(seconds); }); });
  }
};

}  // namespace engine
