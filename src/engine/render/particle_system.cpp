/*
 * Simulates particles and turns them into squares to draw. In each late update a playing system
 * first moves and ages its particles, drops those past their lifetime, and then adds the ones that
 * bursts and rate call for. Particles are stored with their start size and colour, in the node's
 * space or the world's; Placement works out how they look at their age whenever bounds or geometry
 * are needed. The renderer reads the system on its own node and refills one mesh for each camera.
 */
#include "engine/render/particle_system.h"

#include <algorithm>

#include "engine/core/data_reader.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/world/clock.h"
#include "engine/world/node.h"

namespace engine {
namespace {

// Holds whatever maxParticles says, and also limits what rate can add to the debt in one update.
constexpr int kMostParticles = 100'000;

/// A start and a direction.
Ray Launch(const ParticleSystem& system) {
  switch (system.shape) {
    case ParticleSystem::Shape::Sphere: {
      const Vector3 point = Random::InsideUnitSphere();
      // The direction comes from the unit point and not from the scaled one, so a radius of 0
      // still sends particles out on all sides.
      return {point * system.radius, point.normalized()};
    }
    case ParticleSystem::Shape::Box: {
      const Vector3 point{Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f)};
      return {Scale(point, system.boxSize), Vector3::Forward()};
    }
    case ParticleSystem::Shape::Circle: {
      const Vector2 disc = Random::InsideUnitCircle();
      const Vector3 point{disc.x, 0, disc.y};
      return {point * system.radius, point.normalized()};
    }
    default: {
      const Vector3 point = Vector3::From(Random::InsideUnitCircle());
      // The lean grows with the distance from the axis: at an angle of 25, a particle from the
      // centre goes straight along +z and one from halfway out leans 12.5 degrees.
      const float lean = point.magnitude() * system.angle * kDegToRad;
      return {point * system.radius, point.normalized() * std::sin(lean) + Vector3::Forward() * std::cos(lean)};
    }
  }
}

float Factor(const Curve& curve, float life) { return curve.empty() ? 1 : curve.Evaluate(life); }

Color Gradient(std::span<const Color> colors, float life) {
  if (colors.empty()) return Color::White();
  const int last = static_cast<int>(colors.size()) - 1;
  // Three colours at life 0.75 give 0.75 * 2 = 1.5: from is 1, and the blend is halfway between
  // the second and third. At life 1 both ends are the last colour.
  const int from = Clamp(FloorToInt(life * last), 0, last);
  return Lerp(colors[from], colors[std::min(from + 1, last)], life * last - from);
}

/// Puts a system's particles into the world, as they are at their age.
class Placement {
 public:
  // World-space particles were transformed at birth, so their matrix is the identity, yet the
  // node's x scale still applies to their size. The system is held by reference and must outlive
  // this object.
  explicit Placement(const ParticleSystem& system)
      : system_(system),
        toWorld_(system.worldSpace ? Matrix4::Identity() : system.transform().localToWorld()),
        scale_(std::abs(system.transform().lossyScale().x)) {}

  // Works on a copy. The factors therefore multiply the start values afresh each time and do not
  // pile up from frame to frame.
  ParticleSystem::Particle operator()(ParticleSystem::Particle particle) const {
    const float life = particle.age / particle.lifetime;
    particle.position = toWorld_.MultiplyPoint(particle.position);
    particle.velocity = toWorld_.MultiplyVector(particle.velocity);
    particle.size *= scale_ * Factor(system_.sizeOverLife, life);
    particle.color = particle.color * Gradient(system_.colorOverLife, life);
    particle.color.a *= Factor(system_.alphaOverLife, life);
    return particle;
  }

 private:
  const ParticleSystem& system_;
  Matrix4 toWorld_;
  float scale_;
};

}  // namespace

float Spread::Pick() const { return from == to ? from : Random::Range(from, to); }

void ReadData(const DataReader& data, Spread& spread) {
  std::array<float, 2> ends{};
  if (data.isNumber()) {
    // A single number fills both ends, which makes Pick return it exactly, without drawing a
    // random value.
    ends.fill(static_cast<float>(data.Number()));
  } else {
    data.Floats(ends);
  }
  spread = {ends[0], ends[1]};
}

template <class Act>
void ParticleSystem::Each(bool withChildren, Act act) {
  if (!withChildren) return act(*this);
  node().ForEachInTree([&](Node& below) {
    if (const auto system = below.GetComponent<ParticleSystem>()) act(*system);
  });
}

void ParticleSystem::Play(bool withChildren) {
  Each(withChildren, [](ParticleSystem& system) {
    // A paused system goes on from where it was, and one already emitting is left alone; time and
    // debt are reset just for a stopped one. Particles still alive from before are kept.
    if (std::exchange(system.paused_, false) || system.emitting_) return;
    system.emitting_ = true;
    system.time_ = system.owed_ = 0;
  });
}

void ParticleSystem::Pause(bool withChildren) {
  // The or keeps a paused system paused, as isPlaying is false for it. A system with nothing to
  // show and no emission is not paused.
  Each(withChildren, [](ParticleSystem& system) { system.paused_ |= system.isPlaying(); });
}

void ParticleSystem::Stop(bool withChildren) {
  // Also lifts a pause, or the remaining particles would hang still.
  Each(withChildren, [](ParticleSystem& system) { system.emitting_ = system.paused_ = false; });
}

void ParticleSystem::Clear(bool withChildren) {
  Each(withChildren, [](ParticleSystem& system) { system.particles_.clear(); });
}

// Written so that a time that is no number becomes 0.
void ParticleSystem::SetTime(float time) { time_ = time > 0 ? std::min(time, duration) : 0; }

void ParticleSystem::Emit(int count) {
  // Negative when maxParticles was lowered below the number alive; nothing is then added. With 990
  // of 1000 alive, Emit(25) adds 10 and the other 15 are dropped, not put off.
  const int room = Clamp(maxParticles, 0, kMostParticles) - static_cast<int>(particles_.size());
  for (int i = 0; i < std::min(count, room); ++i) particles_.push_back(NewParticle());
}

ParticleSystem::Particle ParticleSystem::NewParticle() const {
  auto [position, direction] = Launch(*this);
  // Fixes the particle in the world, so that later movement of the node leaves it alone. The
  // node's scale enters the speed here, as it does in Placement for particles in the node's space.
  if (worldSpace) {
    position = transform().TransformPoint(position);
    direction = transform().localToWorld().MultiplyVector(direction);
  }
  // The least lifetime keeps Placement from dividing by zero.
  return {.position = position,
          .velocity = direction * startSpeed.Pick(),
          .color = startColor,
          .size = startSize.Pick(),
          .rotation = startRotation.Pick(),
          .spin = spin.Pick(),
          .age = 0,
          .lifetime = std::max(1e-4f, startLifetime.Pick())};
}

void ParticleSystem::OnEnable() {
  if (playOnEnable) Play(false);
}

void ParticleSystem::OnDisable() {
  // Stopping also clears the pause, so the Play in OnEnable begins anew and does not just resume.
  Stop(false);
  Clear(false);
}

void ParticleSystem::OnLateUpdate() {
  if (!isPlaying()) return;
  // Moving comes first, so that new particles are seen once at their starting point, at age 0.
  Move(Time().deltaTime());
  if (emitting_) EmitDue(Time().deltaTime());
}

void ParticleSystem::Move(float seconds) {
  // Stored velocities are in the node's space unless worldSpace is set, so down must be turned
  // into that space to stay down when the node is tilted.
  const Vector3 down = worldSpace ? Vector3::Down() : transform().InverseTransformDirection(Vector3::Down());
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity += down * (gravity * seconds);
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::EmitDue(float seconds) {
  const auto burstBetween = [this](float from, float to) {
    for (const Burst& burst : bursts) {
      if (burst.time >= from && burst.time < to) Emit(burst.count);
    }
  };
  // The start of the span counts and its end does not, so a burst on the border of two updates
  // fires once: a step of 0.1 from 0 fires a burst at 0 and leaves one at 0.1 to the next.
  burstBetween(time_, time_ + seconds);
  time_ += seconds;
  // At rate 10 and steps of 0.016 the debt grows by 0.16; the seventh step brings it to 1.12, one
  // particle is emitted and 0.12 is carried on. The whole part is taken off even if Emit had no
  // room.
  owed_ += Clamp(rate > 0 ? rate * seconds : 0, 0, kMostParticles);
  Emit(Truncate(owed_));
  owed_ -= std::floor(owed_);

  if (time_ < duration) return;
  emitting_ = loop;
  // With a duration of 5, a time of 5.03 wraps to 0.03, and the bursts of that first stretch of
  // the new round fire at once. A duration of 0 skips fmod, which would give no number.
  time_ = loop && duration > 0 ? std::fmod(time_, duration) : std::max(0.f, duration);
  if (loop) burstBetween(0, time_);
}

Bounds ParticleRenderer::bounds() {
  const auto system = node().GetComponent<ParticleSystem>();
  if (!system || system->particles().empty()) return {transform().position(), {}};
  const Placement place(*system);
  Bounds box{place(system->particles()[0]).position, {}};
  float largest = 0;
  for (const ParticleSystem::Particle& stored : system->particles()) {
    const ParticleSystem::Particle particle = place(stored);
    box.Encapsulate(particle.position);
    largest = std::max(largest, std::abs(particle.size));
  }
  // Positions alone would cut off the squares. A square reaches half its diagonal from its centre
  // whichever way it is turned: at size 1 the box grows by 1.41 in all, or by 2.24 with a velocity
  // stretch of 2.
  box.size += Vector3::One() * largest * std::hypot(1.f, facing == Facing::Velocity ? stretch : 1);
  return box;
}

Renderer::Geometry ParticleRenderer::GeometryFor(const Camera& camera) {
  const auto system = node().GetComponent<ParticleSystem>();
  if (!system || system->particles().empty()) return {};
  const Matrix4 eye = camera.cameraToWorld();
  const Vector3 flatRight = facing == Facing::Up ? Vector3::Right() : eye.columns[0].xyz();
  const Vector3 flatUp = facing == Facing::Up ? Vector3::Forward() : eye.columns[1].xyz();

  const Placement place(*system);
  // The one mesh is filled again for each camera, so the geometry returned holds until the next
  // call.
  MeshData& squares = squares_.Edit();
  squares.Clear();
  for (const ParticleSystem::Particle& stored : system->particles()) {
    const ParticleSystem::Particle particle = place(stored);
    const float sine = std::sin(particle.rotation * kDegToRad), cosine = std::cos(particle.rotation * kDegToRad);
    // Turns both axes by the same angle: at 90 degrees up becomes flatRight and right becomes
    // -flatUp, a clockwise turn.
    Vector3 right = flatRight * cosine - flatUp * sine, up = flatUp * cosine + flatRight * sine;
    // Along its velocity a square ignores its rotation and turns about its line of motion to face
    // the eye. A particle at rest has no such line and keeps the flat axes.
    if (facing == Facing::Velocity && particle.velocity != Vector3::Zero()) {
      up = particle.velocity.normalized() * stretch;
      // Normalized after the cross product, so stretch lengthens the square without widening it.
      right = Cross(eye.columns[3].xyz() - particle.position, up).normalized();
    }
    right *= particle.size / 2;
    up *= particle.size / 2;
    const Vector3 at = particle.position;
    // Bottom left, top left, top right, bottom right: the order in which AddSquare hands out
    // texture corners.
    squares.AddSquare({at - right - up, at - right + up, at + right + up, at + right - up},
                      Color32::From(particle.color));
  }
  return {&squares_};
}

}  // namespace engine
