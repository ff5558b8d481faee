#pragma once

#include <memory>
#include <optional>

#include "engine/navigation/nav_mesh.h"
#include "engine/world/component.h"

namespace engine {

/// Puts a scene's navigation mesh to use while it is enabled. Of several, the one enabled last counts.
class NavSurface : public Component {
 public:
  std::shared_ptr<NavMesh> mesh;

 private:
  void OnEnable() override;
  void OnDisable() override { offered_.Leave(); }

  StableList<NavSurface>::Membership offered_;
};

/// Questions to the navigation mesh in use. Without one they fail, and that is no error.
namespace Navigation {

/// How far from the mesh an agent, a destination or the end of a path may lie and still be put onto it.
inline constexpr float kReach = 4;

/// Null when there is none.
const NavMesh* CurrentMesh();
std::optional<Vector3> Nearest(Vector3 point, float maxDistance);
/// False, with no corners, when either end is out of reach.
bool FindPath(Vector3 from, Vector3 to, NavPath& path);

}  // namespace Navigation
}  // namespace engine
