#include "engine/navigation/navigation.h"

#include "engine/core/context.h"

namespace engine {

void NavSurface::OnEnable() { offered_.Join(State<StableList<NavSurface>>(), *this); }

const NavMesh* Navigation::CurrentMesh() {
  const NavMesh* mesh = nullptr;
  State<StableList<NavSurface>>().ForEach([&](const NavSurface& surface) {
    if (IsAlive(surface.mesh)) mesh = surface.mesh.get();
  });
  return mesh;
}

std::optional<Vector3> Navigation::Nearest(Vector3 point, float maxDistance) {
  const NavMesh* mesh = CurrentMesh();
  const auto found = mesh ? mesh->Nearest(point, maxDistance) : std::nullopt;
  return found ? std::optional(found->position) : std::nullopt;
}

bool Navigation::FindPath(Vector3 from, Vector3 to, NavPath& path) {
  path.corners.clear();
  path.complete = false;
  const NavMesh* mesh = CurrentMesh();
  if (!mesh) return false;

  const auto start = mesh->Nearest(from, kReach);
  const auto end = mesh->Nearest(to, kReach);
  if (start && end) mesh->FindPath(*start, *end, path);
  return start && end;
}

}  // namespace engine
