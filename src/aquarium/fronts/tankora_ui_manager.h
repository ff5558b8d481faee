#pragma once

#include "aquarium/fronts/aquarium_front.h"

namespace Tankora {

/// The tank drawn into a texture for a window. It stays attached after its dispose.
class TankoraUIManager : public Aquarium::AquariumFront<TankoraUIManager> {
 public:
  /// The texture is made at the first init after a dispose; a later init keeps its size. A size that a texture cannot
  /// have, when one is to be made, is an ArgumentError, and the tank keeps its mode.
  void InitTankora(int width, int height);
  void DisposeTankora();
  /// With `shadow` the fish is a black silhouette.
  void AddFish(int fishIdx, int avatarId, float scale, bool shadow, float addScale);
  const std::shared_ptr<engine::RenderTexture>& GetRT() const { return _RT; }

 private:
  engine::Ref<engine::Camera> ModeCamera() const;

  std::shared_ptr<engine::RenderTexture> _RT;
};

}  // namespace Tankora
