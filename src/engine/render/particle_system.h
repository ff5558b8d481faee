#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "engine/render/renderer.h"

namespace engine {

/// A value drawn afresh for each particle. In content it is a number, or [lowest, highest].
struct Spread {
  float from = 0, to = 0;

  float Pick() const;
};
void ReadData(const DataReader& data, Spread& spread);

/// Emits and moves particles in scaled time; a ParticleRenderer on the same node draws them.
class ParticleSystem final : public Component {
 public:
  /// Where particles start and head. A cone opens along +z, a box sends them along +z, a circle lies flat in x and z.
  enum class Shape { Cone, Sphere, Box, Circle };

  struct Burst {
    float time = 0;
    int count = 0;
  };
  struct Particle {
    Vector3 position, velocity;
    Color color;
    float size, rotation, spin, age, lifetime;
  };

  float duration = 5;
  bool loop = true;
  bool playOnEnable = true;
  bool worldSpace = false;  ///< Otherwise particles move with the node.
  int maxParticles = 1000;
  float rate = 10;  ///< Particles a second.
  std::vector<Burst> bursts;

  Shape shape = Shape::Cone;
  float radius = 0;
  float angle = 25;  ///< Between a cone's axis and its side.
  Vector3 boxSize = Vector3::One();

  Spread startLifetime{1, 1};
  Spread startSpeed{1, 1};
  Spread startSize{1, 1};
  Spread startRotation;
  Spread spin;  ///< Degrees a second.
  Color startColor = Color::White();

  float gravity = 0;  ///< Downward, in units a second squared.
  // Over a particle's life from 0 to 1. They multiply the start values; an empty one changes nothing.
  Curve sizeOverLife;
  Curve alphaOverLife;
  std::vector<Color> colorOverLife;  ///< Evenly spaced.

  /// Starts from the beginning when stopped, and goes on when paused.
  void Play(bool withChildren = true);
  void Pause(bool withChildren = true);
  /// Emits no more; the particles live out their lives.
  void Stop(bool withChildren = true);
  void Clear(bool withChildren = true);
  void Emit(int count);

  /// While it emits or has particles, unless paused.
  bool isPlaying() const { return !paused_ && (emitting_ || !particles_.empty()); }
  bool isPaused() const { return paused_; }
  /// How far into `duration` it is.
  float time() const { return time_; }
  void SetTime(float time);
  const std::vector<Particle>& particles() const { return particles_; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

  template <class Act>
  void Each(bool withChildren, Act act);
  void Move(float seconds);
  void EmitDue(float seconds);
  Particle NewParticle() const;

  std::vector<Particle> particles_;
  float time_ = 0;
  float owed_ = 0;  ///< The fraction of a particle that `rate` has not yet emitted.
  bool emitting_ = false;
  bool paused_ = false;
};

/// Draws the particles of the ParticleSystem on its node, a square each.
class ParticleRenderer final : public Renderer {
 public:
  enum class Facing { Camera, Up, Velocity };

  ParticleRenderer() { castShadows = receiveShadows = false; }

  Facing facing = Facing::Camera;
  float stretch = 2;  ///< Length over width, when facing Velocity.

  Bounds bounds() override;

 private:
  Geometry GeometryFor(const Camera& camera) override;

  Mesh squares_;
};

}  // namespace engine
