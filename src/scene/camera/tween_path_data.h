#pragma once

#include <string>
#include <vector>

#include "engine/core/resource.h"
#include "engine/tween/tween_path.h"

namespace Game::TweenPath {

/// One segment of a camera path. `id` and `relative` are not read.
struct TweenPathRecordData : engine::tween::PathSettings {
  std::string id;
  /// Faces `lookAtTargetPos` under `lockEulerAnglesMask`, in place of `orientType`.
  bool isCustomDefLookAtTarget = false;
  int lockEulerAnglesMask = 0;
  bool relative = false;
  // The camera's pose in the world when the segment starts.
  engine::Vector3 originPosition;
  engine::Vector3 originEulerAngles;
};

/// A camera path: the Config_Scriptable asset "TweenPath/<name>".
class TweenPathObjectData : public engine::Resource {
 public:
  // For its author only.
  int objectId = 0;
  std::string sceneNodeName;

  std::vector<TweenPathRecordData> tweenPathDataList;
};

}  // namespace Game::TweenPath
