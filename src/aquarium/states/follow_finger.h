#pragma once

#include <memory>
#include <vector>

#include "aquarium/states/a_follow_finger.h"

namespace Aquarium::Fish::State {

/// Follows the finger at the tank's depth, keeping a gap that widens with the number of followers.
class FollowFinger final : public AFollowFinger {
 public:
  struct Param : StateParam {
    CameraRef Camera;
    /// The pointer's screen position.
    Vector3 FingerWorldPosition;
    int FollowingFishCount = 0;
  };

  /// One row of the gap table: the gap for follower counts up to `_MaxCount`.
  struct FishGapData {
    int _MaxCount = 0;
    MyRange _FishGapMinRange{1, 3};

    int MaxCount() const { return _MaxCount; }
    const MyRange& FishGapMinRange() const { return _FishGapMinRange; }
    float SetFishGapMinRangeCurrentRandom() { return _FishGapMinRange.SetCurrentRandom(); }
  };

  std::vector<FishGapData> _FishGapDatas;
  int _FollowingFishCount = 0;

  StateType GetStateType() const override { return StateType::FollowFinger; }

  /// Follows the table linearly between rows and keeps the last row's gap beyond it. With an empty table, the
  /// state's own gap.
  float GetFishGapMin(int followingFishCount) const;

 protected:
  void Enter(const StateParams& params) override;
  float GapMin() const override { return GetFishGapMin(_FollowingFishCount); }
  void Steer(Vector3 mousePosition, const Camera& camera, int followingFishCount) override;
  void Leave() override { _Param = nullptr; }

 private:
  std::shared_ptr<Param> _Param;
};

}  // namespace Aquarium::Fish::State
