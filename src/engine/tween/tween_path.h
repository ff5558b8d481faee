#pragma once

#include <vector>

#include "engine/tween/tweens.h"

namespace engine::tween {

/// How a node is turned on an authored path. Both ways of looking face `lookAtTargetPos`.
enum class PathOrientation { None, ToPath, LookAtTransform, LookAtPosition };

/// A path tween as an author writes it down.
struct PathSettings {
  float duration = 0;  ///< Or units a second, when `isSpeedBased`.
  float delay = 0;
  bool isSpeedBased = false;
  Ease easeType = Ease::Default;
  std::vector<Vector3> wayPoints;  ///< In the world.
  int loops = 0;                   ///< -1 for ever; 0 counts as 1.
  LoopType loopType = LoopType::Restart;
  UpdateType updateType = UpdateType::Normal;
  PathType pathType = PathType::Linear;
  int pathResolution = 10;
  bool isClosedPath = false;
  int lockRotation = 0;  ///< AxisBits.
  PathOrientation orientType = PathOrientation::None;
  float lookAhead = 0;
  Vector3 lookAtTargetPos;

  // For a tool that shows the path.
  Color pathColor = Color::White();
  bool showWpLength = false;
};

/// From where the node is.
Tween& FollowPath(Transform& transform, const PathSettings& path);

/// Holds a path while it is being authored, and flies its node along it.
class TweenPath final : public Component, public PathSettings {
 public:
  bool playOnStart = true;

 private:
  void OnStart() override {
    if (playOnStart) FollowPath(transform(), *this);
  }
};

}  // namespace engine::tween
