#pragma once

#include "aquarium/fronts/aquarium_front.h"

/// A school of fish placed in the world. Its dispose detaches it.
class FishClusterManager : public Aquarium::AquariumFront<FishClusterManager> {
 public:
  void InitFishCluster();
  void DisposeFishCluster();
  /// Moves the current bound's six boundaries; the margins stay.
  void SetFishClusterBound(float left, float right, float forward, float back, float bottom, float top);
  /// The aquarium's root goes 0.8 below the point.
  void SetFishClusterPosition(engine::Vector3 position);
  void SetFishClusterForward(engine::Vector3 forward);
  void ShowFishCluster() { SetFishShown(true); }
  void HideFishCluster() { SetFishShown(false); }
  /// A fish at a random point of the bound, at height `offset`.
  void AddFish(int fishIdx, int avatarId, float scale, float offset, float addScale);

 private:
  void SetFishShown(bool shown);
};
