/*
 * Translates authored PathSettings into PathOptions and passes them to the FollowPath that takes
 * way points, then applies the timing settings to the tween it returns.
 */
#include "engine/tween/tween_path.h"

namespace engine::tween {

Tween& FollowPath(Transform& transform, const PathSettings& path) {
  PathOptions options;
  options.type = path.pathType;
  options.resolution = path.pathResolution;
  options.closed = path.isClosedPath;
  options.lockRotation = path.lockRotation;
  // The look-ahead and the look-at point are passed on only for the orientations that use them;
  // otherwise the options keep their defaults.
  if (path.orientType == PathOrientation::ToPath) options.lookAhead = path.lookAhead;
  if (path.orientType == PathOrientation::LookAtTransform || path.orientType == PathOrientation::LookAtPosition) {
    options.lookAt = path.lookAtTargetPos;
  }
  return FollowPath(transform, path.wayPoints, path.duration, options)
      .SetDelay(path.delay)
      .SetLoops(path.loops, path.loopType)
      .SetSpeedBased(path.isSpeedBased)
      .SetEase(path.easeType)
      .SetUpdate(path.updateType);
}

}  // namespace engine::tween
