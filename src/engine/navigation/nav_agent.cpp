/*
 * Keeps a node on the navigation mesh and moves it along a planned path. The public operations
 * that need the mesh first call Follow, which compares the transform's revision with the one
 * stored by MoveTo to notice moves made from outside. Walk runs once a frame from Crowd, sets the
 * pace, and then either dodges through Move or goes along the corners through Advance. Position
 * changes go through MoveTo, so that place_, the transform and revision_ stay in step.
 */
#include "engine/navigation/nav_agent.h"

#include <algorithm>

#include "engine/core/context.h"
#include "engine/navigation/crowd.h"
#include "engine/navigation/navigation.h"
#include "engine/world/transform.h"

namespace engine {

bool NavAgent::SetDestination(Vector3 destination) {
  const NavMesh* mesh = Follow();
  return mesh && Plan(*mesh, destination);
}

void NavAgent::ClearPath() {
  path_.corners.clear();
  isStopped = false;
}

float NavAgent::RemainingDistance() {
  if (!Follow()) return 0;
  float distance = 0;
  Vector2 from = place_->position.xz();
  // Heights are left out, as they are in Advance, so both measure the same length.
  for (std::size_t i = nextCorner_; i < path_.corners.size(); ++i) {
    distance += Distance(std::exchange(from, path_.corners[i].xz()), path_.corners[i].xz());
  }
  return distance;
}

void NavAgent::Move(Vector3 offset) {
  const NavMesh* mesh = Follow();
  if (!mesh) return;
  MoveTo(mesh->Slide(*place_, place_->position + offset));
  Replan(*mesh);
}

void NavAgent::OnEnable() {
  walking_.Join(State<Crowd>().agents, *this);
  Follow();
}

void NavAgent::OnDisable() {
  walking_.Leave();
  ClearPath();
  mesh_ = nullptr;
  pace_ = 0;
  velocity_ = {};
}

const NavMesh* NavAgent::Follow() {
  const NavMesh* mesh = isActiveAndEnabled() ? Navigation::CurrentMesh() : nullptr;
  const bool sameMesh = mesh && mesh == mesh_.get();
  // Nothing has touched the transform since the last look, so the known place, or the lack of one,
  // still holds.
  if (sameMesh && revision_ == transform().revision()) return place_ ? mesh : nullptr;

  revision_ = transform().revision();
  // A change that leaves the position alone, such as a turn, keeps the place and the path.
  if (sameMesh && place_ && place_->position == transform().position()) return mesh;
  // A path belongs to the mesh it was planned on. Clearing it here also makes the Replan below do
  // nothing.
  if (!sameMesh) path_.corners.clear();
  mesh_ = mesh;
  place_ = mesh ? mesh->Nearest(transform().position(), Navigation::kReach) : std::nullopt;
  if (!place_) return nullptr;
  MoveTo(*place_);
  Replan(*mesh);
  return mesh;
}

void NavAgent::MoveTo(const NavPoint& place) {
  place_ = place;
  transform().SetPosition(place.position);
  revision_ = transform().revision();
}

bool NavAgent::Plan(const NavMesh& mesh, Vector3 destination) {
  // The goal is looked up before anything is written, so a refused destination leaves the old path
  // intact.
  const auto goal = mesh.Nearest(destination, Navigation::kReach);
  if (!goal) return false;
  destination_ = destination;
  mesh.FindPath(*place_, *goal, path_);
  // Corner 0 is the start. A path with no other corner therefore counts as finished at once.
  nextCorner_ = 1;
  return true;
}

void NavAgent::Replan(const NavMesh& mesh) {
  if (hasPath()) Plan(mesh, destination_);
}

void NavAgent::Walk(float seconds) {
  const NavMesh* mesh = Follow();
  const float toGo = mesh && hasPath() && !isStopped ? RemainingDistance() - stoppingDistance : 0;
  if (!(toGo > 0 && speed > 0 && acceleration > 0)) {
    pace_ = 0;
    velocity_ = {};
    return;
  }

  // The last term is the highest pace that can still brake in time: with acceleration 8 and 0.25
  // to go it is 2.
  pace_ = std::min({speed, pace_ + acceleration * seconds, std::sqrt(2 * acceleration * toGo)});
  const Vector3 start = place_->position;
  const Vector3 wanted = (path_.corners[nextCorner_] - start).WithY(0).normalized() * pace_;
  if (const auto detour = State<Crowd>().Dodge(*this, wanted)) {
    // A dodge leaves the planned line, and Move replans from wherever it ends.
    Move(*detour * seconds);
  } else {
    // A hair further than is left, so that rounding cannot keep it short of its stopping distance.
    Advance(*mesh, std::min(pace_ * seconds, toGo + 1e-3f));
  }
  // Taken from the distance really covered, so an agent held back by the mesh's edge reports less
  // than its pace.
  velocity_ = (place_->position - start) / seconds;
  Face(velocity_, seconds);
}

void NavAgent::Advance(const NavMesh& mesh, float distance) {
  NavPoint place = *place_;
  // With 2 to go and a corner 1.5 away, it passes the corner and spends the remaining 0.5 on the
  // next leg.
  while (hasPath()) {
    const Vector3 corner = path_.corners[nextCorner_];
    const float leg = Distance(place.position.xz(), corner.xz());
    if (leg > distance) {
      place = mesh.Slide(place, Lerp(place.position, corner, distance / leg));
      break;
    }
    place = mesh.Slide(place, corner);
    distance -= leg;
    ++nextCorner_;
  }
  MoveTo(place);
}

void NavAgent::Face(Vector3 direction, float seconds) {
  direction = direction.WithY(0).normalized();
  // Without a horizontal direction there is nothing to face, so the rotation stays.
  if (direction == Vector3::Zero() || !(angularSpeed > 0)) return;
  transform().SetRotation(
      RotateTowards(transform().rotation(), Quaternion::LookRotation(direction), angularSpeed * seconds));
}

}  // namespace engine
