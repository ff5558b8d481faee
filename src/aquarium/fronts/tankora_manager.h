#pragma once

#include <map>
#include <string>

#include "aquarium/fronts/aquarium_front.h"
#include "engine/core/callback.h"
#include "engine/core/text.h"
#include "engine/math/color.h"

namespace Tankora {

/// The scripts' interactive tank: fish to touch, feed to drop and effects to hang on fish.
class TankoraManager : public Aquarium::AquariumFront<TankoraManager> {
 public:
  /// The asset name of the aquarium's template.
  static constexpr std::string_view Prefab_Aquarium = "AquariumManager";

  using FishCallback = engine::Callback<void(int)>;
  using HolderCallback = engine::Callback<void(engine::Node&)>;

  /// Called once, with the eater's index or -1, and then forgotten.
  FishCallback _BaitEatFunc;
  FishCallback _ClickFishFunc;
  /// One for every effect: the latest handed in.
  HolderCallback _AddFishFXFunc;
  /// Effect holders by fish index, then by effect point.
  std::map<int, std::map<int, engine::Ref<engine::Node>>> _FXDict;

  /// Clones the aquarium's template under this node.
  void InitAsset();
  void InitTankora();
  void DisposeTankora();
  /// Zero when detached or when no fish has the index.
  engine::Vector3 GetFishPosition(int fishIdx) const;
  void SetFishClickCallback(FishCallback callback) { _ClickFishFunc = std::move(callback); }
  /// Drops feed that only fish `fishIdx` can eat, gone after `exitTime` seconds.
  void AddFeed(int fishIdx, int avatar, engine::Vector3 startPos, float exitTime, FishCallback eatcallback);
  void AddFish(int fishIdx, int avatarId, float scale, const engine::MaybeText& maxFlag, float addScale);
  /// Empty paths and a colour of alpha 0 leave those parts of the fish as they are.
  void SetFishColorStampAndFlow(int fishIdx, const engine::MaybeText& stampPicPath,
                                const engine::MaybeText& flowPicPath, engine::Color color);
  void SetFishIsMax(int fishIdx, bool isMax);
  /// Hangs the effect on the fish's effect point, replacing the one there.
  void AddFishFX(int fishIdx, int point, const std::string& fxname, HolderCallback callback);
  void RemoveFishFX(int fishIdx, int point);
  void ClearAllFishFX();
  void GetFishPosint() {}
  void SetBG(const std::string& bgName) { AquariumFront::SetBG(bgName); }
  /// The aquarium's point under a screen point, at the depth of the current bound.
  engine::Vector3 GetFeedInputWorldPos(engine::Vector2 screenPoint) const;

 private:
  void OnLateUpdate() override;
  void OnFeedEaten(int fishIdx);
  void PickTouchedFish();
  void FollowEffectPoints();
  engine::Ref<engine::Node> FishNode() const;
};

}  // namespace Tankora
