/*
 * Publishes navigation to the engine's type registry: the mesh resource with its loader, the
 * surface and agent components, and the static queries. FindCorners sits between the registry and
 * Navigation::FindPath, turning its bool and output parameter into a pair of results. Names in
 * quotes are the ones that users of the registry see, so renaming one breaks them while renaming a
 * C++ field does not.
 */
#include "engine/navigation/bindings.h"

#include "engine/assets/loaders.h"
#include "engine/core/describe.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"

namespace engine {
namespace {

/// The corners, or nil, and whether they reach the goal.
std::tuple<std::optional<std::vector<Vector3>>, bool> FindCorners(Vector3 from, Vector3 to) {
  NavPath path;
  // Empty braces give no corners and false. A path that stops short gives its corners, also with
  // false, so the two failures can be told apart.
  if (!Navigation::FindPath(from, to, path)) return {};
  return {path.corners, path.complete};
}

}  // namespace

void RegisterNavigationTypes(Types& types) {
  types.Class<NavMesh, Resource>("Engine.NavMesh");
  RegisterLoader({".navmesh.json", NavMesh::Load, NavMesh::Bake});
  types.Component<NavSurface>("Engine.NavSurface").Member("mesh", &NavSurface::mesh);
  types.Statics("Engine.Navigation").Static("Nearest", &Navigation::Nearest).Static("FindPath", &FindCorners);

  types.Enum<NavAvoidance>("Engine.NavAvoidance")
      .Constant("None", NavAvoidance::None)
      .Constant("Coarse", NavAvoidance::Coarse)
      .Constant("Fair", NavAvoidance::Fair)
      .Constant("Fine", NavAvoidance::Fine)
      .Constant("Finest", NavAvoidance::Finest);
  // Reading isOnMesh or remainingDistance runs NavAgent::Follow, which can move the node onto the
  // mesh and replan its path.
  types.Component<NavAgent>("Engine.NavAgent")
      .Member("speed", &NavAgent::speed)
      .Member("acceleration", &NavAgent::acceleration)
      .Member("angularSpeed", &NavAgent::angularSpeed)
      .Member("stoppingDistance", &NavAgent::stoppingDistance)
      .Member("radius", &NavAgent::radius)
      .Member("height", &NavAgent::height)
      .Member("avoidance", &NavAgent::avoidance)
      .Member("avoidancePriority", &NavAgent::avoidancePriority)
      .Property("isStopped", &NavAgent::isStopped)
      .Property("isOnMesh", &NavAgent::isOnMesh)
      .Property("hasPath", &NavAgent::hasPath)
      .Property("corners", &NavAgent::corners)
      .Property("remainingDistance", &NavAgent::RemainingDistance)
      .Property("velocity", &NavAgent::velocity)
      .Method("SetDestination", &NavAgent::SetDestination)
      .Method("ClearPath", &NavAgent::ClearPath)
      .Method("Move", &NavAgent::Move);
}

}  // namespace engine
