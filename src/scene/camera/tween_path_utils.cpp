/*
 * Turns a stored lock mask into a list of axes, aims a camera under those locks, and copies a
 * recorded segment into a path component.
 */
#include "scene/camera/tween_path_utils.h"

#include <array>

namespace Game::TweenPath::TweenPathUtils {

using namespace engine;

// X has to be tested first: a mask of 1 also passes the test for Z, since 1 & 3 is not 0. The
// returned span views a static array, so it stays valid after the call.
LockList GetLockEulerAnglesSelectList(int mask) {
  static constexpr std::array kBoth{LockEulerAnglesType::X, LockEulerAnglesType::Z};
  if (mask & static_cast<int>(LockEulerAnglesType::X)) return kBoth;
  if (mask & static_cast<int>(LockEulerAnglesType::Z)) return LockList(kBoth).last(1);
  return {};
}

void UpdateCustomLookAtTarget(Transform& camera, Vector3 target, LockList locks) {
  if (locks.empty()) return camera.LookAt(target);
  Vector3 angles = Quaternion::LookRotation((target - camera.position()).normalized()).eulerAngles();
  // The full look rotation is computed first, then each locked axis gets the camera's current
  // angle back.
  for (const LockEulerAnglesType lock : locks) {
    const int axis = lock == LockEulerAnglesType::X ? 0 : 2;
    angles[axis] = camera.eulerAngles()[axis];
  }
  camera.SetEulerAngles(angles);
}

void SetTweenPathComponentParams(tween::TweenPath& component, const TweenPathRecordData& segment) {
  tween::PathSettings settings = segment;
  // Where to look stays the component's own.
  settings.lookAhead = component.lookAhead;
  settings.lookAtTargetPos = component.lookAtTargetPos;
  // Assigns only the PathSettings part, so the component's other members are untouched.
  static_cast<tween::PathSettings&>(component) = std::move(settings);
  component.transform().SetPosition(segment.originPosition);
  component.transform().SetEulerAngles(segment.originEulerAngles);
}

}  // namespace Game::TweenPath::TweenPathUtils
