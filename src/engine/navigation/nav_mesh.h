#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/resource.h"
#include "engine/math/vector.h"

class dtNavMeshQuery;
class dtNavMesh;

namespace engine {

struct ResourceFile;

/// A place on one NavMesh.
struct NavPoint {
  Vector3 position;
  unsigned polygon = 0;
};

struct NavPath {
  /// From the start to the end, both included. A path from a point to itself has one.
  std::vector<Vector3> corners;
  /// False when the goal cannot be reached, and the path ends as near to it as it can.
  bool complete = false;
};

/// The ground that can be walked, in the world's space: a .navmesh.json file, which the packer bakes.
class NavMesh : public Resource {
 public:
  /// From what BakeNavData gives. Throws a ContentError.
  explicit NavMesh(std::string data);
  ~NavMesh() override;

  /// The bytes that the packer stores for the file.
  static std::string Bake(const ResourceFile& file);
  /// From those, or from the file as it was written.
  static std::shared_ptr<Resource> Load(const ResourceFile& file);

  std::optional<NavPoint> Nearest(Vector3 point, float maxDistance) const;
  /// Where a walk straight toward `target` ends, sliding along the edges that it meets.
  NavPoint Slide(const NavPoint& from, Vector3 target) const;
  void FindPath(const NavPoint& from, const NavPoint& to, NavPath& path) const;

 private:
  std::string data_;
  std::unique_ptr<dtNavMesh> mesh_;
  std::unique_ptr<dtNavMeshQuery> query_;
  Vector3 low_, high_;  ///< The corners of the box that holds every tile.
};

}  // namespace engine
