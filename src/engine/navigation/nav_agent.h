#pragma once

#include <optional>
#include <vector>

#include "engine/navigation/nav_mesh.h"
#include "engine/world/component.h"

namespace engine {

/// How carefully an agent looks for a way round other agents.
enum class NavAvoidance { None, Coarse, Fair, Fine, Finest };

/// Keeps its node on the navigation mesh and walks it along a path, after each frame's update hooks. It follows a
/// node that is moved directly, and is off the mesh while disabled or further from it than Navigation::kReach. Off
/// the mesh, its operations do nothing.
class NavAgent : public Component {
 public:
  float speed = 3.5f;
  float acceleration = 8;
  /// In degrees a second.
  float angularSpeed = 120;
  /// It halts this far before the end of its path.
  float stoppingDistance = 0;
  // What other agents keep clear of. The distance from walls is baked into the mesh.
  float radius = 0.5f;
  float height = 2;
  NavAvoidance avoidance = NavAvoidance::Fine;
  /// It does not give way to agents with a higher number.
  int avoidancePriority = 50;
  /// Holds it where it is, keeping its path.
  bool isStopped = false;

  bool isOnMesh() { return Follow() != nullptr; }

  /// The path is there when this returns. False, with nothing changed, for a point out of reach of the mesh.
  bool SetDestination(Vector3 destination);
  /// Also releases `isStopped`.
  void ClearPath();
  /// Whether some of the path is left to walk.
  bool hasPath() const { return nextCorner_ < path_.corners.size(); }
  /// Of the latest path, walked or not; none after ClearPath.
  const std::vector<Vector3>& corners() const { return path_.corners; }
  /// The point that the latest accepted SetDestination asked for; ClearPath keeps it. Zero before the first.
  Vector3 destination() const { return destination_; }
  /// Along the path; 0 without one.
  float RemainingDistance();
  Vector3 velocity() const { return velocity_; }

  /// Moves at once, as far as the mesh allows.
  void Move(Vector3 offset);

 private:
  friend class Crowd;

  void OnEnable() override;
  void OnDisable() override;

  /// Catches up with the node and with the mesh in use. Null when it is off the mesh.
  const NavMesh* Follow();
  void MoveTo(const NavPoint& place);
  bool Plan(const NavMesh& mesh, Vector3 destination);
  void Replan(const NavMesh& mesh);
  void Walk(float seconds);
  void Advance(const NavMesh& mesh, float distance);
  void Face(Vector3 direction, float seconds);

  Ref<const NavMesh> mesh_;
  std::optional<NavPoint> place_;
  std::uint32_t revision_ = 0;
  Vector3 destination_;
  NavPath path_;
  std::size_t nextCorner_ = 0;
  float pace_ = 0;
  Vector3 velocity_;
  StableList<NavAgent>::Membership walking_;
};

}  // namespace engine
