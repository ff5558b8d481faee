/*
 * Drives the parts of the fishing view from one root: it initialises, pauses, resumes and disposes
 * them, updates them frame by frame, and turns a status change into the matching status action.
 * OnSetStatus first calls OnReset, which kills the timed steps of the previous status, and then
 * the action queues new ones through After. Those steps hang on the root's own transform, so the
 * calls that pause, resume or kill its tweens govern them too.
 */
#include "fishing/view/fishing_object.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "engine/world/clock.h"
#include "engine/world/node.h"
#include "fishing/camera/camera_object.h"
#include "fishing/cast/input_ctrl.h"
#include "fishing/fish/fish_object.h"
#include "fishing/floats/floats_object.h"
#include "fishing/line/box_object.h"
#include "fishing/line/line_object.h"
#include "fishing/rod/rod_object.h"
#include "fishing/skills/buff_ctrl.h"
#include "fishing/skills/skill_ctrl.h"
#include "fishing/view/fishing_fx.h"

namespace Fishing {

using States::FISHING_STATUS;

// The positions are a contract: OnUpdateStatus and PartIndex in the status actions address parts
// by these numbers, so a reordering here must be made there as well.
std::array<engine::Ref<BaseObject>, 8> FishingObject::StatusParts() const {
  return {rod, box, floats, line, fish, cameraX, _BuffCtrl, _SkillCtrl};
}

void FishingObject::SetAniType(int type) {
  aniType = type;
  if (isActive() && fishingStatus == FISHING_STATUS::Idle && rod) rod->UpdateAniType();
}

float FishingObject::GetStatusDuration(FISHING_STATUS status) const {
  switch (status) {
    case FISHING_STATUS::Idle: return actionIdle.duration;
    case FISHING_STATUS::Cast: return actionCast.duration;
    case FISHING_STATUS::Watch: return actionWatch.duration;
    case FISHING_STATUS::Hit: return actionHit.duration;
    case FISHING_STATUS::Fight: return actionFight.duration;
    case FISHING_STATUS::Success: return actionSuccess.duration;
    case FISHING_STATUS::Show: return actionShow.duration;
    case FISHING_STATUS::Failure: return actionFailure.duration;
  }
  return 0;
}

void FishingObject::PlaySound(const Actions::Source& player, const Actions::Clip& clip) {
  if (player && clip) player->PlayOneShot(clip);
}

void FishingObject::PlayFX(const Actions::Effect& effect, const engine::Ref<engine::Transform>& parent, float time,
                           engine::Vector3 localPosition, engine::Vector3 localEulerAngles,
                           engine::Vector3 localScale) {
  if (!engine::IsAlive(effect) || !parent) return;
  engine::Node& fx = engine::Instantiate(*effect, parent->node());
  engine::Transform& pose = fx.transform();
  pose.SetLocalPosition(localPosition);
  pose.SetLocalEulerAngles(localEulerAngles);
  pose.SetLocalScale(localScale);
  // The duration must be set right here: FishingFX copies it to its countdown in OnStart, so a
  // later value would be ignored.
  fx.AddComponent<FishingFX>().time = time;
}

void FishingObject::SetBGMVolume(float volume) {
  if (cameraX) cameraX->SetBGMVolume(volume);
}

void FishingObject::SetSFXVolume(float volume) {
  if (cameraX) cameraX->SetSFXVolume(volume);
}

engine::Ref<engine::Camera> FishingObject::FishingCamera() const { return cameraX ? cameraX->cam : nullptr; }

void FishingObject::PlayEffectSound(const Actions::Clip& clip) const {
  if (cameraX) PlaySound(cameraX->AudioSourceEffectSFX, clip);
}

void FishingObject::AddLineFightFX(int index, const engine::Ref<Line::LineFightFX>& fx,
                                   engine::Callback<void(int)> callback, float /*shake*/, float time) {
  if (!line) return;
  line->AddLineFightFX(
      index, fx, [callback](int id) { callback(id); }, time);
}

void FishingObject::OnInit() {
  for (const engine::Ref<BaseObject>& part : StatusParts()) {
    if (part) part->Init();
  }
  // Init discards what scripts set for the cast; castTimeFactor needs no reset, as each Cast works
  // it out afresh.
  castSpeedFactor = 1;
  castTime = actionCast.castAniTime;
  castPosition = {0, 0, 5};
  castCameraDistance = 0.88f;
}

void FishingObject::OnDispose() {
  // The queued steps capture this and touch the parts, so they go before any part is disposed.
  StopOwnTweens();
  for (const engine::Ref<BaseObject>& part : StatusParts()) {
    if (part) part->Dispose();
  }
}

void FishingObject::OnPause() {
  // Holds the queued steps with their remaining delay; the next line does the same for the turn
  // toward the cast point.
  engine::tween::Pause(transform());
  engine::tween::Pause(_Root);
  for (const engine::Ref<BaseObject>& part : StatusParts()) {
    if (part) part->Pause();
  }
}

void FishingObject::OnResume() {
  engine::tween::Play(transform());
  engine::tween::Play(_Root);
  for (const engine::Ref<BaseObject>& part : StatusParts()) {
    if (part) part->Resume();
  }
}

void FishingObject::OnReset() { StopOwnTweens(); }

void FishingObject::StopOwnTweens() {
  // A cinematic landing may have slowed the clock; without this the slow motion would carry on
  // into the next status.
  engine::Time().SetTimeScale(1);
  engine::tween::Kill(transform());
  engine::tween::Kill(_Root);
}

void FishingObject::OnSetStatus(FISHING_STATUS status, int type) {
  // Has to come first: the action below queues its steps on the same transform, and a later reset
  // would kill them.
  OnReset();
  switch (fishingStatus) {
    case FISHING_STATUS::Idle: return SetActionIdle(status, type);
    case FISHING_STATUS::Cast: return SetActionCast(status, type);
    case FISHING_STATUS::Watch: return SetActionWatch(status, type);
    case FISHING_STATUS::Hit: return SetActionHit(status, type);
    case FISHING_STATUS::Fight: return SetActionFight(status, type);
    case FISHING_STATUS::Success: return SetActionSuccess(status, type);
    case FISHING_STATUS::Show: return SetActionShow(status, type);
    case FISHING_STATUS::Failure: return SetActionFailure(status, type);
  }
  engine::LogError("Invalid Fishing State !");
}

void FishingObject::OnUpdate() {
  if (!isActive() || !isPlaying()) return;
  statusTick += engine::Time().deltaTime();
  OnUpdateStatus();
}

void FishingObject::OnUpdateStatus() {
  const auto parts = StatusParts();
  // Camera, rod, float, line, fish: the box and the controllers keep their own time.
  for (const int index : {5, 0, 2, 3, 4}) {
    if (parts[index]) parts[index]->UpdateStatus();
  }
  if (_InputCtrl) _InputCtrl->UpdateInput();
}

void FishingObject::After(float delay, std::function<void()> step) {
  // A negative delay counts as 0. Each wait starts now, not after the previous step, so of two
  // steps with delays 2 and 0.5 the second runs first.
  engine::tween::Wait(transform(), std::max(delay, 0.f)).OnComplete(std::move(step));
}

}  // namespace Fishing
