/*
 * Drives a navigation agent in three ways: a path it walks by itself, single steps, and a straight
 * walk made of such steps. One state field holds the path's progress, a flag and a target hold the
 * straight walk. Starting a path ends a straight walk, and the first step of a straight walk ends
 * a path.
 */
#include "characters/nav_ctrl.h"

#include "characters/character.h"
#include "engine/navigation/navigation.h"
#include "engine/world/clock.h"

namespace Core::CharacterX {
namespace {

constexpr float kAcceleration = 10000;
constexpr float kAngularSpeed = 18000;
constexpr float kPathTolerance = 0.00001f;
constexpr float kMoveTolerance = 0.0001f;
constexpr float kSearchRoundOwner = 100;
constexpr float kSearchRoundFallback = 50;

bool IsWithin(Vector3 offset, float tolerance) {
  return std::abs(offset.x) <= tolerance && std::abs(offset.y) <= tolerance && std::abs(offset.z) <= tolerance;
}

// Height is left out: a body 3 above the target but within 0.0001 of it in x and in z counts as
// there.
bool StandsAt(const engine::Transform& body, Vector3 target) {
  return IsWithin((target - body.position()).WithY(0), kMoveTolerance);
}

}  // namespace

void NavCtrl::SetNavMeshAgent(const Ref<engine::NavAgent>& value) {
  agent = value;
  if (!agent) return;
  agent->SetEnabled(enable);
  agent->avoidance = engine::NavAvoidance::None;
  agent->acceleration = kAcceleration;
  agent->angularSpeed = kAngularSpeed;
}

void NavCtrl::SetNavSpeed(float value) {
  speed = value;
  if (agent) agent->speed = value;
}

void NavCtrl::SetNavHeight(float value) {
  height = value;
  if (agent) agent->height = value;
}

void NavCtrl::SetNavRadius(float value) {
  radius = value;
  if (agent) agent->radius = value;
}

void NavCtrl::SetNavEnable(bool value) {
  enable = value;
  if (agent) agent->SetEnabled(value);
}

void NavCtrl::SetNavAvoidancePriority(int priority) {
  if (agent) agent->avoidancePriority = priority;
}

void NavCtrl::SetNavObstacleAvoidanceType(engine::NavAvoidance type) {
  if (agent) agent->avoidance = type;
}

void NavCtrl::SetNavTarget(Vector3 destination) {
  if (!agent) return;
  isMoving = false;
  if (!agent->isOnMesh()) return;
  agent->ClearPath();
  if (agent->SetDestination(destination)) _AutoFindPathState = AutoFindPathState::Prepare;
}

// The first update after SetNavTarget gives the path up when it has no corners or ends where the
// body is. Otherwise the same call goes on to the distance check, so a short path can end at once.
void NavCtrl::UpdateNavAutoFindPath() {
  const auto body = Body();
  if (!body || _AutoFindPathState == AutoFindPathState::None) return;
  if (_AutoFindPathState == AutoFindPathState::Prepare) {
    const auto& corners = agent->corners();
    if (corners.empty() || IsWithin(corners.back() - body->position(), kPathTolerance)) return AbandonPath();
    _AutoFindPathState = AutoFindPathState::Ready;
  }
  if (agent->RemainingDistance() <= agent->stoppingDistance) _AutoFindPathState = AutoFindPathState::None;
}

void NavCtrl::SetNavMove(Vector3 direction) {
  if (!agent) return;
  agent->Move(direction * speed * engine::Time().deltaTime());
  if (_AutoFindPathState != AutoFindPathState::None) AbandonPath();
}

void NavCtrl::SetNavMoveTarget(Vector3 targetPos) {
  const auto body = Body();
  if (!body || !agent->isOnMesh() || StandsAt(*body, targetPos)) return;
  _MoveTargetPos = targetPos;
  isMoving = true;
}

void NavCtrl::UpdateNavMove() {
  const auto body = Body();
  if (!body || !isMoving) return;
  if (!StandsAt(*body, _MoveTargetPos)) {
    // At the body's own height the turn stays level and the distance is flat. With a step of 0.1,
    // a target 0.25 away takes two steps, to 0.15 and 0.05, and the third call sets the body on
    // it.
    const Vector3 point = _MoveTargetPos.WithY(body->position().y);
    if (engine::Distance(point, body->position()) >= speed * engine::Time().deltaTime()) {
      body->LookAt(point);
      return SetNavMove(body->forward());
    }
    // A NaN target fails the comparison above and lands here; it must not reach the position, yet
    // the walk still ends.
    if (engine::IsFinite(point)) body->SetPosition(point);
  }
  isMoving = false;
  _MoveTargetPos = Vector3::Zero();
}

void NavCtrl::SetNavStop(bool stop) {
  if (!agent) return;
  if (agent->isOnMesh()) agent->isStopped = stop;
  if (stop) _AutoFindPathState = AutoFindPathState::None;
}

void NavCtrl::ProcessNotOnNavMesh(Vector3 srcPosOnNav) {
  const auto body = Body();
  if (!body || agent->isOnMesh()) return;
  auto point = engine::Navigation::Nearest(body->position(), kSearchRoundOwner);
  if (!point) point = engine::Navigation::Nearest(srcPosOnNav, kSearchRoundFallback);
  if (!point) return;
  // The agent is off while the body is moved. `enable` is true afterwards, whatever it was before.
  SetNavEnable(false);
  body->SetPosition(*point);
  SetNavEnable(true);
}

void NavCtrl::Dispose() {
  Owner = nullptr;
  CallBack = nullptr;
  SetNavEnable(false);
}

// Callers use `agent` unchecked once this has given a body, so both tests are needed.
Ref<engine::Transform> NavCtrl::Body() const { return agent && Owner ? Owner->Transform() : nullptr; }

void NavCtrl::AbandonPath() {
  agent->isStopped = true;
  _AutoFindPathState = AutoFindPathState::None;
}

}  // namespace Core::CharacterX
