#pragma once

#include <memory>
#include <string>

#include "aquarium/tank/aquarium_modes.h"
#include "engine/core/event.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace Aquarium::Fish {
class AFish;
}

namespace Aquarium {

class FishFactory;
class FishTank;

/// The root of the aquarium's template: the tank, the factory of fish and the four modes, of which one at most is
/// current. The fronts that scripts use go through it alone.
class AquariumManager : public engine::Component {
 public:
  /// The manager created last. It tests false once that one is destroyed.
  static engine::Ref<AquariumManager> Instance();

  engine::Ref<FishFactory> _FishFactory;
  engine::Ref<Aquarium::FishTank> _FishTank;
  engine::Ref<engine::Node> _BackgroundObjectPosDummyForOrigin;
  engine::Ref<engine::Node> _BackgroundObjectPosDummyForBasket;
  engine::Ref<engine::Transform> _TopBoundTransform;
  engine::Ref<engine::Transform> _BottomBoundTransform;
  engine::Ref<Aquarium::AquariumOriginMode> _AquariumOriginMode;
  engine::Ref<Aquarium::AquariumBasketMode> _AquariumBasketMode;
  engine::Ref<Aquarium::AquariumClusterMode> _AquariumClusterMode;
  engine::Ref<Aquarium::AquariumUIMode> _AquariumUIMode;
  /// Every fish's body is drawn with it.
  std::shared_ptr<engine::Shader> _AquariumFishShader;
  float _FishSizeAdditionalWeight = 0.5f;
  engine::Ref<engine::Node> _BackgroundObject;
  engine::Ref<engine::Node> _BackgroundObjectForVR;
  AquariumModeType _AquariumModeType = AquariumModeType::Origin;
  bool _IsARBackground = false;
  float _LoadTimeMax = 1;
  /// A feed's end: the id of the fish that ate it, or -1 when it ran out.
  engine::Event<int> _FeedEatAction;

  const engine::Ref<Aquarium::FishTank>& FishTank() const { return _FishTank; }
  const engine::Ref<engine::Transform>& TopBoundTransform() const { return _TopBoundTransform; }
  const engine::Ref<engine::Transform>& BottomBoundTransform() const { return _BottomBoundTransform; }
  const engine::Ref<Aquarium::AquariumOriginMode>& AquariumOriginMode() const { return _AquariumOriginMode; }
  const engine::Ref<Aquarium::AquariumBasketMode>& AquariumBasketMode() const { return _AquariumBasketMode; }
  const engine::Ref<Aquarium::AquariumClusterMode>& AquariumClusterMode() const { return _AquariumClusterMode; }
  const engine::Ref<Aquarium::AquariumUIMode>& AquariumUIMode() const { return _AquariumUIMode; }
  const std::shared_ptr<engine::Shader>& AquariumFishShader() const { return _AquariumFishShader; }
  const engine::Ref<AAquariumMode>& CurrAquariumMode() const { return _CurrAquariumMode; }
  const engine::Ref<AAquariumMode>& PrevAquariumMode() const { return _PrevAquariumMode; }

  /// Leaves the current mode for another; asking for the current one changes nothing, its param included. A type
  /// that names no mode leaves the current one disabled and activates nothing.
  void SetAquariumMode(AquariumModeType type, AAquariumMode::Param param);
  void ClearAquariumMode(AquariumModeType type, AAquariumMode::Param param) { SetAquariumMode(type, std::move(param)); }
  /// Back to the mode left last, with the param it had; afterwards there is no previous mode.
  void SetAquariumModeToPrev();
  /// No current mode and no previous one.
  void Disable();
  /// The current mode's camera, or else the scene's main one.
  engine::Ref<engine::Camera> MainCamera() const;

  /// A fish from the template at `index`, placed in the tank; it has no body until its Init.
  engine::Ref<Fish::AFish> AddFish(int fishId, int index, float additiveScaleWeight, bool randomPos);
  void RemoveFish(int fishId);
  engine::Ref<Fish::AFish> GetFish(int fishId) const;
  bool ExistFish(int fishId) const { return static_cast<bool>(GetFish(fishId)); }
  /// Zero for an id that no fish has.
  engine::Vector3 GetFishPosition(int fishId) const;
  void ClearFishies();
  void ClearBackground();
  void Clear();

  /// Shows the picture on the current mode's background anchor; nothing without a current mode.
  void SetBackground(const std::shared_ptr<engine::Texture>& texture);
  void SetBackgroundActive(bool active);
  void RefreshFishManager();
  /// Asks for the avatar template and does nothing with it.
  void AddFeed(int feedId, const std::string& avatarName);
  void AdjustTooLongResolution() {}

 private:
  void OnCreate() override;

  /// The mode's bound, whichever kind of mode it is.
  static engine::Ref<FishTankBound> BoundOf(const AAquariumMode& mode);
  engine::Ref<AAquariumMode> ModeOf(AquariumModeType type) const;
  engine::Ref<engine::Node> BackgroundAnchor() const;

  engine::Ref<AAquariumMode> _CurrAquariumMode;
  engine::Ref<AAquariumMode> _PrevAquariumMode;
};

}  // namespace Aquarium
