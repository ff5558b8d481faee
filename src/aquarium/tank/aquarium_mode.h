#pragma once

#include <memory>

#include "engine/render/camera.h"

namespace Aquarium {

enum class AquariumModeType { None = 0, Origin = 1, Basket = 2, Cluster = 3, UI = 4 };

/// One way of showing the tank: a node of its own, kept inactive until its mode is set, with its camera and its
/// bound.
class AAquariumMode : public engine::Component {
 public:
  /// What a mode is activated with. Nothing activates one with more than nothing.
  struct AParam {};
  using Param = std::shared_ptr<AParam>;

  engine::Ref<engine::Camera> _Camera;

  const engine::Ref<engine::Camera>& Camera() const { return _Camera; }
  const Param& GetParam() const { return _Param; }
  virtual AquariumModeType GetAquariumModeType() const = 0;

  /// Activates the mode's node, then tells the mode.
  void Enable();
  void Disable();
  void SetInfo(Param param);

  virtual void OnSetInfo(const Param& /*param*/) {}
  virtual void OnMyEnable() {}
  virtual void OnMyDisable() {}

 private:
  friend class AquariumManager;

  Param _Param;
};

}  // namespace Aquarium
