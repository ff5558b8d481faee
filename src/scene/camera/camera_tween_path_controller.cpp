/*
 * Plays the segments of a recorded path one after another on the camera of `rig`. StartPlay poses
 * the camera and starts the first tween; when a tween completes with another segment to come,
 * FadeOutAfterTweenEnd darkens the picture, and the end of that fade calls StartNextTween, which
 * prepares the next segment and fades back in. The last segment completes straight into
 * StartNextTween, which ends the play and calls the stored callback. InitFromTweenPathData has to
 * succeed before StartPlay can do anything.
 */
#include "scene/camera/camera_tween_path_controller.h"

#include "scene/camera/camera_manager.h"
#include "scene/camera/scene_camera_ctrl.h"

namespace Game::CameraX {

using namespace engine;
using namespace Game::TweenPath;

bool CameraTweenPathController::InitFromTweenPathData(std::shared_ptr<TweenPathObjectData> data) {
  if (!IsAlive(data) || data->tweenPathDataList.empty()) return false;
  config = std::move(data);
  onFinished = nullptr;
  return true;
}

const TweenPathRecordData* CameraTweenPathController::Segment(std::size_t position) const {
  return config && position < config->tweenPathDataList.size() ? &config->tweenPathDataList[position] : nullptr;
}

void CameraTweenPathController::StartPlay(Callback<> callback) {
  if (!IsAlive(config) || !Segment(0)) return;
  StopPlay();  // Two flights would fight over the camera, and each would advance the other's segments.
  // Set only after StopPlay, which puts the status back to None when it ends a running path.
  rig.CurCameraStatus = CameraStatus::TweenPath;
  index = 0;
  fadeDuration = kFadeDuration;
  onFinished = std::move(callback);
  PrepareStartTweenPath(*Segment(0));
  playing = true;
}

void CameraTweenPathController::StopPlay() {
  if (!std::exchange(playing, false)) return;
  if (flight && flight->isActive()) tween::Kill(rig.transform());
  if (std::exchange(fadingOut, false)) CameraManager::Instance().SetCameraFadeEnable(rig.Cam, false);
  flight = nullptr;
  rig.CurCameraStatus = CameraStatus::None;
}

void CameraTweenPathController::PrepareStartTweenPath(const TweenPathRecordData& segment) {
  rig.transform().SetPosition(segment.originPosition);
  rig.transform().SetEulerAngles(segment.originEulerAngles);

  tween::PathSettings settings = segment;
  if (segment.isCustomDefLookAtTarget) {
    // The tween must not orient the camera here, because Update turns it toward the target itself.
    settings.orientType = tween::PathOrientation::None;
    locks = TweenPathUtils::GetLockEulerAnglesSelectList(segment.lockEulerAnglesMask);
  }
  flight = tween::FollowPath(rig.transform(), settings);
  // A negative loop count gets no completion handler, so such a segment stays the current one
  // until StopPlay.
  if (segment.loops < 0) return;
  flight->OnComplete({this, Segment(index + 1) ? &CameraTweenPathController::FadeOutAfterTweenEnd
                                               : &CameraTweenPathController::StartNextTween});
}

void CameraTweenPathController::Update() {
  const TweenPathRecordData* segment = playing ? Segment(index) : nullptr;
  if (segment && segment->isCustomDefLookAtTarget) {
    TweenPathUtils::UpdateCustomLookAtTarget(rig.transform(), segment->lookAtTargetPos, locks);
  }
}

void CameraTweenPathController::FadeOutAfterTweenEnd() {
  fadingOut = CameraManager::Instance().StartCameraFadeOut(*rig.Cam, fadeDuration,
                                                           {this, &CameraTweenPathController::StartNextTween});
  // A refused fade will not call back, so the next segment is started from here or the path would
  // stall.
  if (!fadingOut) StartNextTween();
}

void CameraTweenPathController::StartNextTween() {
  CameraManager& cameras = CameraManager::Instance();
  cameras.SetCameraFadeEnable(rig.Cam, false);
  fadingOut = false;
  if (const TweenPathRecordData* next = Segment(++index)) {
    PrepareStartTweenPath(*next);
    cameras.StartCameraFadeIn(*rig.Cam, fadeDuration, nullptr);
    return;
  }
  rig.CurCameraStatus = CameraStatus::None;
  flight = nullptr;
  // The play is marked as over and the callback taken out before it runs, so it can call StartPlay
  // and store a new callback without losing it.
  if (std::exchange(playing, false)) std::exchange(onFinished, nullptr)();
}

}  // namespace Game::CameraX
