#pragma once

#include "aquarium/fronts/aquarium_front.h"

/// The catch basket, drawn into a texture of 1024 by 1024. It stays attached after its dispose.
class FishBasketManager : public Aquarium::AquariumFront<FishBasketManager> {
 public:
  static constexpr int kTextureSide = 1024;

  /// How wide the basket is: twice the margin last given to SetFishBasketBound while attached.
  float Width = 0;

  void InitFishBasket();
  void DisposeFishBasket();
  /// Made on first request.
  const std::shared_ptr<engine::RenderTexture>& GetRT();
  void SetFishBasketBound(float margin);
  void SetFishBasketDepth(float depth);
  void SetFishBasketSize(engine::Vector3 size);
  void SetFishBasketFrontTexture(const std::string& textureName);
  void SetFishBasketBackTexture(const std::string& textureName);
  void SetBG(const std::string& bgName) { AquariumFront::SetBG(bgName); }
  /// A basket fish lies still, turned across the basket; one longer than the basket is wide stands nearly upright.
  void AddFish(int fishIdx, int avatarId, float scale, float addScale);

 private:
  engine::Ref<Aquarium::AquariumBasketMode> Mode() const;
  void SetRendererTexture(engine::Ref<engine::Renderer> Aquarium::AquariumBasketMode::*renderer,
                          const std::string& textureName);
  void LayInBasket(Aquarium::Fish::AFish& fish) const;

  std::shared_ptr<engine::RenderTexture> _RT;
};
