#pragma once

#include "engine/math/vector.h"
#include "engine/render/camera.h"

namespace Aquarium::Fish {
class AFish;
}

namespace Aquarium {

class FishTank;

/// Turns the primary pointer into input for every fish of the tank while the interactive mode is current: a press, a
/// hold past the click time, its release, or a click; and, for the fish near the finger, following it or springing
/// away. A press that begins over the UI is not tracked.
class AquariumInputController : public engine::Component {
 public:
  engine::Ref<FishTank> _FishTank;
  engine::Ref<engine::Camera> _Camera;
  float _SpringByFingerDistanceMax = 3;
  float _FollowFingerDistanceMax = 2;
  float _PercentageSpringAtClick = 50;
  float _PercentageSpringToAtClick = 50;
  /// A press held longer is a hold; a shorter one a click.
  float _ClickThresholdTime = 0.2f;
  float _MouseButtonElapsedTime = 0;
  bool _IsButtonDown = false;

  void Enable() { SetEnabled(true); }
  void Disable() { SetEnabled(false); }

 private:
  void OnUpdate() override;

  void SendButtonDown(engine::Vector3 pointer);
  void SendButtonStay(engine::Vector3 pointer);
  void SendButtonUp(engine::Vector3 pointer);
  void SendClick(engine::Vector3 pointer);
  /// How far the finger is from the fish, in the plane of the fish across the camera's view.
  float FingerDistance(const Fish::AFish& fish, engine::Vector3 pointer) const;
};

}  // namespace Aquarium
