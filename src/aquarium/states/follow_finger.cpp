/*
 * Adds a gap that depends on the follower count to the shared finger following, drawing each row's
 * gap anew on entry.
 */
#include "aquarium/states/follow_finger.h"

#include <algorithm>

namespace Aquarium::Fish::State {

void FollowFinger::Enter(const StateParams& params) {
  _Param = FirstParam<Param>(params);
  for (FishGapData& row : _FishGapDatas) row.SetFishGapMinRangeCurrentRandom();
  _FollowingFishCount = _Param ? _Param->FollowingFishCount : 0;
}

void FollowFinger::Steer(Vector3 mousePosition, const Camera& camera, int followingFishCount) {
  // Stored before the base call, because GapMin reads this count.
  _FollowingFishCount = followingFishCount;
  AFollowFinger::Steer(mousePosition, camera, followingFishCount);
}

float FollowFinger::GetFishGapMin(int followingFishCount) const {
  if (_FishGapDatas.empty()) return _FishGapMinRange.Current();
  std::size_t taken = 0;
  while (taken + 1 < _FishGapDatas.size() && _FishGapDatas[taken]._MaxCount < followingFishCount) ++taken;
  const FishGapData& row = _FishGapDatas[taken];
  if (taken == 0) return row._FishGapMinRange.Current();
  const FishGapData& before = _FishGapDatas[taken - 1];
  const float span = static_cast<float>(row._MaxCount - before._MaxCount);
  // Rows with equal or falling counts would otherwise divide by zero or turn the slope around.
  if (span <= 0) return row._FishGapMinRange.Current();
  // With rows (5, gap 1) and (10, gap 2), 7 followers give t = 2 / 5 = 0.4 and a gap of 1.4.
  const float t = std::min(static_cast<float>(followingFishCount - before._MaxCount) / span, 1.f);
  const float low = before._FishGapMinRange.Current();
  return low + (row._FishGapMinRange.Current() - low) * t;
}

}  // namespace Aquarium::Fish::State
