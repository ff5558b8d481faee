/*
 * Walks the listed agents once per update and finds velocities that take them round each other.
 * The scheduled callback calls NavAgent::Walk, which comes back through Dodge with the velocity it
 * wants. One avoidance query serves all agents, so Dodge clears it before gathering neighbours.
 */
#include "engine/navigation/crowd.h"

#include <recastnavigation/DetourObstacleAvoidance.h>

#include "engine/world/world.h"

namespace engine {
namespace {

// Detour ignores circles added beyond this number.
constexpr int kMostNeighbours = 8;
constexpr float kSecondsAhead = 1;

dtObstacleAvoidanceParams SamplingFor(NavAvoidance avoidance) {
  // Coarse, the value 1, searches to depth 2 and Finest to depth 5.
  const auto depth = static_cast<unsigned char>(Clamp(static_cast<int>(avoidance), 1, 4) + 1);
  return {.velBias = 0.4f,
          .weightDesVel = 2,
          .weightCurVel = 0.75f,
          .weightSide = 0.75f,
          .weightToi = 2.5f,
          .horizTime = 2.5f,
          .adaptiveDivs = 7,
          .adaptiveRings = 2,
          .adaptiveDepth = depth};
}

}  // namespace

Crowd::Crowd() : avoidance_(std::make_unique<dtObstacleAvoidanceQuery>()) {
  avoidance_->init(kMostNeighbours, 1);
  World::Current().Schedule(Phase::Update, [this] {
    // Walk divides by the time passed, so a frame without any is left out.
    if (const float seconds = Time().deltaTime(); seconds > 0)
      agents.ForEach([=](NavAgent& agent) { agent.Walk(seconds); });
  });
}

Crowd::~Crowd() = default;

std::optional<Vector3> Crowd::Dodge(const NavAgent& agent, Vector3 wanted) {
  if (agent.avoidance == NavAvoidance::None) return std::nullopt;
  const Vector3 position = agent.place_->position;
  // Needs an agent with a place and a non-empty path, as Walk ensures. At speed 3.5 with the goal
  // 1 away, sight is 1, since nobody beyond the goal matters.
  const float sight = std::min(agent.speed * kSecondsAhead, Distance(position, agent.path_.corners.back()));

  avoidance_->reset();
  agents.ForEach([&](const NavAgent& other) {
    // An agent of priority 50 dodges those of 50 and 10 but not one of 60, so equals dodge each
    // other.
    if (&other == &agent || !other.place_ || other.avoidancePriority > agent.avoidancePriority) return;
    const Vector3 offset = other.place_->position - position;
    const bool level = offset.y < agent.height && -offset.y < other.height;
    const bool ahead = Dot(offset, wanted) > 0 && offset.xz().magnitude() < sight + agent.radius + other.radius;
    if (level && ahead) {
      avoidance_->addCircle(&other.place_->position.x, other.radius, &other.velocity_.x, &other.velocity_.x);
    }
  });
  if (avoidance_->getObstacleCircleCount() == 0) return std::nullopt;

  const dtObstacleAvoidanceParams sampling = SamplingFor(agent.avoidance);
  Vector3 chosen;
  avoidance_->sampleVelocityAdaptive(&position.x, agent.radius, agent.pace_, &agent.velocity_.x, &wanted.x, &chosen.x,
                                     &sampling);
  return chosen;
}

}  // namespace engine
