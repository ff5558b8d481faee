#pragma once

#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"

namespace Fishing::Floats {
class FloatsObject;
}

/// On the ripple effect: keeps a ripple under its float on the water, and sets its size and distortion.
class Fishing_Kanpiao : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> _Particles1;
  engine::Ref<engine::ParticleSystem> _Particles2;
  engine::Ref<engine::Renderer> _Renderer2;  ///< Its material carries the distortion.
  engine::Ref<Fishing::Floats::FloatsObject> _Owner;

  /// Follows at once, and then every frame.
  void SetOwner(const engine::Ref<Fishing::Floats::FloatsObject>& owner);
  void SetStartSize(float startSize);
  float GetStartSize() const;
  void SetDistortion(float distortion);
  float GetDistortion() const;

 private:
  void OnUpdate() override { Follow(); }
  void OnDestroy() override { _Owner = nullptr; }
  /// Under the float, at the ripple's own height.
  void Follow();
};
