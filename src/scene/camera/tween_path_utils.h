#pragma once

#include <span>
#include <vector>

#include "scene/camera/tween_path_data.h"

namespace Game::TweenPath {

/// The values overlap, so a stored mask of 1 locks both and one of 2 locks Z.
enum class LockEulerAnglesType { X = 1, Z = 3 };

namespace TweenPathUtils {

using LockList = std::span<const LockEulerAnglesType>;

LockList GetLockEulerAnglesSelectList(int mask);
/// Turns `camera` toward `target`, leaving the locked Euler angles as they are.
void UpdateCustomLookAtTarget(engine::Transform& camera, engine::Vector3 target, LockList locks);

/// Loads a recorded segment into the authoring component, and puts that at the segment's origin.
void SetTweenPathComponentParams(engine::tween::TweenPath& component, const TweenPathRecordData& segment);
inline void CopyWayPoints(const std::vector<engine::Vector3>& source, std::vector<engine::Vector3>& destination) {
  destination = source;
}

}  // namespace TweenPathUtils
}  // namespace Game::TweenPath
