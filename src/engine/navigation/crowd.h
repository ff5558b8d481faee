#pragma once

#include <memory>
#include <optional>

#include "engine/navigation/nav_agent.h"

class dtObstacleAvoidanceQuery;

namespace engine {

/// Walks the enabled agents every frame and steers them round each other: `State<Crowd>()`.
class Crowd {
 public:
  Crowd();
  ~Crowd();

  StableList<NavAgent> agents;

  /// The velocity that `agent` should take in place of `wanted`; nothing when nobody is in its way.
  std::optional<Vector3> Dodge(const NavAgent& agent, Vector3 wanted);

 private:
  std::unique_ptr<dtObstacleAvoidanceQuery> avoidance_;
};

}  // namespace engine
