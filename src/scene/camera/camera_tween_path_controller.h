#pragma once

#include <memory>

#include "scene/camera/tween_path_utils.h"

namespace Game::CameraX {

class SceneCameraCtrl;

/// Flies the scene camera along a recorded path, with a fade to black and back between its segments.
class CameraTweenPathController : public engine::Object {
 public:
  explicit CameraTweenPathController(SceneCameraCtrl& owner) : rig(owner) {}

  /// False, with nothing changed, for a path that is missing or has no segments.
  bool InitFromTweenPathData(std::shared_ptr<TweenPath::TweenPathObjectData> data);
  /// From the first segment. Without a path it does nothing, and never calls back.
  void StartPlay(engine::Callback<> callback);
  /// Leaves the camera where it is, and does not call back.
  void StopPlay();
  /// Every start resets it, so call this afterwards.
  void SetCameraFadeDuration(float seconds) { fadeDuration = seconds; }

  void Update();
  void PrepareStartTweenPath(const TweenPath::TweenPathRecordData& segment);
  void FadeOutAfterTweenEnd();
  void StartNextTween();
  void Destroy() {}

 private:
  static constexpr float kFadeDuration = 0.8f;

  /// Null past the end.
  const TweenPath::TweenPathRecordData* Segment(std::size_t position) const;

  SceneCameraCtrl& rig;
  std::shared_ptr<TweenPath::TweenPathObjectData> config;
  engine::Ref<engine::Tween> flight;
  TweenPath::TweenPathUtils::LockList locks;
  engine::Callback<> onFinished;
  std::size_t index = 0;
  float fadeDuration = kFadeDuration;
  bool playing = false;
  bool fadingOut = false;
};

}  // namespace Game::CameraX
