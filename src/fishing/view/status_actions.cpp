// What the root does on entering each status, after its reset. The parts read poses and fields that the root sets
// before their own change, so the order of each action matters.
#include <cmath>

#include "engine/tween/tweens.h"
#include "engine/world/clock.h"
#include "fishing/camera/camera_object.h"
#include "fishing/cast/cast_ctrl.h"
#include "fishing/cast/input_ctrl.h"
#include "fishing/fish/fish_object.h"
#include "fishing/floats/floats_object.h"
#include "fishing/line/box_object.h"
#include "fishing/line/line_object.h"
#include "fishing/rod/rod_object.h"
#include "fishing/view/fishing_object.h"

namespace Fishing {

using engine::Vector3;
using States::FISHING_STATUS;

namespace {

// Indices into StatusParts, in its order. The list ends at the camera, so the buff and skill
// controllers at 6 and 7 get no status from PassOn.
enum PartIndex { kRod, kBox, kFloats, kLine, kFish, kCamera };

using Parts = std::array<engine::Ref<BaseObject>, 8>;

// Changes the listed parts in list order, not array order, and skips missing ones, so a later part
// can rely on the earlier ones having changed.
void PassOn(const Parts& parts, std::initializer_list<PartIndex> order, FISHING_STATUS status, int type) {
  for (const PartIndex index : order) {
    if (parts[index]) parts[index]->SetStatus(status, type);
  }
}

/// The cast result clip by cast type. Type 0 is the perfect cast here, the reverse of the enumeration's numbering.
const Actions::Clip* CastResultClip(const Actions::ActionCast& cast, int type) {
  switch (type) {
    case 0: return &cast.PerfectCastSFX;
    case 1: return &cast.GoodCastSFX;
    case 2: return &cast.NormalCastSFX;
    default: return nullptr;
  }
}

/// The long rod's clip or the short one's.
const Actions::Clip& ByRodLength(const engine::Ref<RodObject>& rod, const Actions::Clip& longer,
                                 const Actions::Clip& shorter) {
  return rod && rod->rodLengthType != 0 ? longer : shorter;
}

}  // namespace

// A castTime of 3 over a castAniTime of 1.5 at speed factor 1 gives 2, so each cast step comes
// twice as late. A castAniTime of 0 gives infinity, or no number for 0 / 0, and both fall back to
// 1.
float CastTimeFactor(float castTime, float castAniTime, float castSpeedFactor) {
  const float factor = castTime / castAniTime * castSpeedFactor;
  return std::isfinite(factor) ? factor : 1;
}

// Brings the view back to rest: camera, rod, float and fish get their idle pose just before their
// own status change. The fish changes before the line here, the other way round from the other
// actions.
void FishingObject::SetActionIdle(FISHING_STATUS status, int type) {
  if (_Root) _Root->SetLocalEulerAngles({0, 0, 0});
  if (_InputCtrl) _InputCtrl->OnIdleTouch({0, 0, -1});
  const Parts parts = StatusParts();
  if (cameraX) {
    cameraX->SetCameraFieldOfView(actionIdle.cameraFOV)
        .SetCameraNearClipPlane(actionIdle.cameraNear)
        .SetCameraFarClipPlane(actionIdle.cameraFar)
        .SetRootLocalPosition(actionIdle.cameraPosition)
        .SetRootLocalEulerAngles(actionIdle.cameraEulerAngles);
  }
  PassOn(parts, {kCamera}, status, type);
  if (rod) rod->SetRootLocalPosition(actionIdle.rodPosition);
  PassOn(parts, {kRod, kBox}, status, type);
  if (floats) floats->SetRootLocalPosition({0, 0, 0}).SetRootLocalEulerAngles({0, 0, 0});
  PassOn(parts, {kFloats}, status, type);
  if (fish) {
    fish->SetRootLocalPosition({0, 0, 0});
    fish->SetRootLocalEulerAngles({0, 0, 0});
  }
  PassOn(parts, {kFish, kLine}, status, type);
}

void FishingObject::SetActionCast(FISHING_STATUS status, int type) {
  // The timed steps below capture this copy, so a settings change during the cast does not reach
  // steps already queued.
  const Actions::ActionCast cast = actionCast;
  const Parts parts = StatusParts();
  if (floats) floats->transform().SetLocalPosition(castPosition);
  // Worked out before any part changes status, so that a part reading castTimeFactor gets this
  // cast's value.
  castTimeFactor = CastTimeFactor(castTime, cast.castAniTime, castSpeedFactor);
  const float f = castTimeFactor;
  PassOn(parts, {kCamera, kRod, kBox, kFloats, kLine}, status, type);
  if (fish) {
    // Only the distance is kept: a castPosition of (1, 0, 5) puts the float at x 1 but the fish at
    // (0, 0, 5), straight ahead.
    const Vector3 landing{0, 0, castPosition.z};
    fish->SetRootLocalPosition(landing);
    fish->fishAIDir = {0, 0, 1};
    // Must precede the next line, which overwrites the direction saved here.
    fish->fishLastMoveDir = fish->fishMoveDir;
    fish->fishMoveDir = {0, 0, 1};
    fish->fishMovePos = landing;
  }
  PassOn(parts, {kFish}, status, type);

  if (_Root && _CastCtrl && _CastCtrl->TransArrow()) {
    const engine::Transform& arrow = *_CastCtrl->TransArrow();
    // The point lies castPosition.z units along the arrow's forward axis: an arrow at the origin
    // facing +x and a distance of 5 give (5, 0, 0).
    const Vector3 point = arrow.position() + arrow.forward() * castPosition.z;
    engine::tween::LookAt(*_Root, point, std::max(cast.cameraDuration2 * f, 0.f));
  }

  // These four waits all start now, so their delays, not their order in the code, decide which
  // runs first. With a delay of 0.8 and f at 2, the result clip comes after 1.6 seconds.
  After(cast.rodCastResultTime * f, [cast, type] {
    if (const Actions::Clip* clip = CastResultClip(cast, type)) PlaySound(cast.rodCastResultPlayer, *clip);
  });
  After(cast.sprayFXTime * f, [this, cast] {
    PlaySound(cast.sprayFXSoundPlayer, cast.sprayFXSound);
    if (!floats) return;
    floats->fxRippleEnable = true;
    floats->SetSplashFXEnable(true);
  });
  // Shows the float part and hides the rod's own float in one step; split apart, there could be a
  // moment with both or neither.
  After(cast.floatsTweenTime * f, [this, cast] {
    if (floats) {
      floats->SetRendererEnable(true)
          .SetRootLocalPosition(cast.floatsPosition)
          .SetFloatsLocalPosition({0, 0, 0})
          .SetFloatsLocalEulerAngles(cast.floatsEulerAngles);
    }
    if (rod) rod->SetFloatsRendererEnable(false);
  });
  After(cast.rodCastTime * f,
        [this, cast] { PlaySound(cast.rodCastPlayer, ByRodLength(rod, cast.longRodCastSFX, cast.shortRodCastSFX)); });
}

void FishingObject::SetActionWatch(FISHING_STATUS status, int type) {
  PassOn(StatusParts(), {kCamera, kRod, kBox, kFloats, kLine, kFish}, status, type);
}

void FishingObject::SetActionHit(FISHING_STATUS status, int type) {
  const Parts parts = StatusParts();
  if (cameraX) {
    // A camera tween still running would move the root away from the pose set here, so it is
    // stopped first.
    cameraX->StopTween()
        .SetRootLocalPosition(actionHit.cameraPosition)
        .SetRootLocalEulerAngles(actionHit.cameraEulerAngles);
  }
  PlaySound(actionHit.RoleSFXPlayer, actionHit.RoleSFX);
  PlaySound(actionHit.EffectSFXPlayer, actionHit.EffectSFX);
  PassOn(parts, {kCamera}, status, type);
  PlaySound(actionHit.RodSFXPlayer, ByRodLength(rod, actionHit.longRodSFX, actionHit.shortRodSFX));
  if (rod) rod->SetRootLocalPosition(actionHit.rodPosition);
  PassOn(parts, {kRod, kBox, kFloats, kLine, kFish}, status, type);
}

void FishingObject::SetActionFight(FISHING_STATUS status, int type) {
  if (cameraX) {
    cameraX->StopTween()
        .SetRootLocalPosition(actionFight.cameraPosition)
        .SetRootLocalEulerAngles(actionFight.cameraEulerAngles);
  }
  PassOn(StatusParts(), {kCamera, kRod, kBox, kFloats, kLine, kFish}, status, type);
}

void FishingObject::SetActionSuccess(FISHING_STATUS status, int type) {
  const Actions::ActionSuccess success = actionSuccess;
  // Stored before the parts change, so they can read it in their own change, and kept for
  // SetActionShow, which chooses its camera effect by this and not by its own type.
  SuccessType = type;
  if (cameraX) cameraX->StopTween();
  if (type != 0) {
    LandCinematically(success, status, type);
  } else {
    LandPlainly(success, status, type);
  }
  // The landing effect, at the fish's pose of this moment: the begin pose just set, for a cinematic landing.
  if (fish && fish->root) {
    const engine::Transform& fishRoot = *fish->root;
    // The effect hangs on the parent of the fish's root with the same local pose, so it starts at
    // the fish but does not follow the root's landing move.
    PlayFX(success.N_FishLandBeginFX, fishRoot.parent(), success.N_FishLandBeginFXDuration, fishRoot.localPosition(),
           fishRoot.localEulerAngles(), {1, 1, 1});
  }
}

// Kinds 1 and 2 add a flash or a photo; any other non-zero kind gets the landing alone. Waits run
// on scaled time, so steps due after T_SlowBeginTime stretch: with the slow step at 1, a slow
// value of 0.5 and the photo at 2, the photo comes after 1 + 1 / 0.5 = 3 real seconds.
void FishingObject::LandCinematically(const Actions::ActionSuccess& success, FISHING_STATUS status, int type) {
  const Parts parts = StatusParts();
  if (cameraX) {
    cameraX->TweenRootLocalRotate(success.T_CameraLandBeginTime, success.T_CameraLandDuration,
                                  success.T_CameraLandEndEulerAngles, 0);
  }
  PlaySound(success.T_FishLandSFXPlayer, success.T_FishLandBeginSFX);
  PassOn(parts, {kCamera}, status, type);
  if (rod) rod->SetJoystickMoveFactor(1, 1);
  PassOn(parts, {kRod, kBox, kFloats, kLine}, status, type);
  if (fish) {
    fish->SetRootLocalPosition(success.T_FishLandBeginPosition);
    fish->SetRootLocalEulerAngles(success.T_FishLandBeginEulerAngles);
    fish->SetRotate1LocalEulerAngles({0, 0, 0});
    fish->SetRotate2LocalEulerAngles({0, 0, 0});
    fish->TweenRootLocalMove(0, success.T_FishLandDuration, success.T_FishLandEndPosition, 0, nullptr);
    fish->TweenRootLocalRotate(0, success.T_FishLandDuration, success.T_FishLandEndEulerAngles, 0);
  }
  PassOn(parts, {kFish}, status, type);
  After(success.T_RoleSFXBeginTime, [success] { PlaySound(success.T_RoleSFXPlayer, success.T_RoleSFX); });
  After(success.T_SlowBeginTime, [slow = success.T_SlowValue] { engine::Time().SetTimeScale(slow); });
  if (type == 2) {
    After(success.T_PhotoBeginTime, [this, success] {
      if (cameraX) cameraX->SetCameraTakePhotoEnable(true, success.T_PhotoDuration);
      PlaySound(success.T_PhotoSFXPlayer, success.T_PhotoSFX);
    });
  } else if (type == 1) {
    After(success.T_FlashBeginTime, [this, success] {
      if (cameraX) cameraX->SetCameraFlashEnable(true, success.T_FlashDuration, success.T_FlashColor, false, false);
    });
  }
}

// Unlike the cinematic landing this sets no begin position, so the fish travels from where it is.
void FishingObject::LandPlainly(const Actions::ActionSuccess& success, FISHING_STATUS status, int type) {
  const Parts parts = StatusParts();
  PlaySound(success.N_FishLandSFXPlayer, success.N_FishLandBeginSFX);
  PassOn(parts, {kCamera}, status, type);
  if (rod) rod->SetJoystickMoveFactor(1, 1);
  PassOn(parts, {kRod, kBox, kFloats, kLine}, status, type);
  if (fish) {
    fish->SetRootLocalEulerAngles({0, 0, 0});
    fish->SetRotate1LocalEulerAngles({0, 0, 0});
    fish->SetRotate2LocalEulerAngles(success.N_FishLandBeingEulerAngles);
    fish->TweenRootLocalMove(0, success.N_FishLandDuration, success.N_FishLandEndPosition, success.N_FishLandEase,
                             nullptr);
  }
  PassOn(parts, {kFish}, status, type);
  After(success.N_RoleSFXBeginTime, [success] { PlaySound(success.N_RoleSFXPlayer, success.N_RoleSFX); });
  // The delay equals the length of the move above, so the rock settings and the ripple start as
  // the fish arrives. A status change before then cancels them.
  After(success.N_FishLandDuration, [this, success] {
    if (fish) {
      fish->fishRockAngleMax = success.N_FishRockAngular;
      fish->fishRockAngleFactor = success.N_FishRockAngularFactor;
      fish->fishRockTime = success.N_FishRockTime;
      // A rock of no length does not swing, rather than swinging infinitely fast.
      fish->fishRockSpeed = success.N_FishRockTime > 0 ? success.N_FishRockAngular / success.N_FishRockTime : 0;
    }
    if (cameraX) cameraX->SetCameraRippleEnable(true, actionShow.fishSwingTexture);
  });
}

void FishingObject::SetActionShow(FISHING_STATUS status, int type) {
  const Parts parts = StatusParts();
  if (cameraX) cameraX->StopTween().SetRootLocalEulerAngles(actionSuccess.N_CameraLandEndEulerAngles);
  PassOn(parts, {kCamera, kRod, kBox, kFloats, kLine}, status, type);
  if (fish) {
    // If Show comes before the landing tween has ended, the tween would go on moving the fish;
    // killing it and then setting the end pose gives the same result early or late.
    if (fish->root) engine::tween::Kill(fish->root);
    fish->SetRootLocalEulerAngles({0, 0, 0});
    fish->SetRootLocalPosition(actionSuccess.N_FishLandEndPosition);
  }
  PassOn(parts, {kFish}, status, type);
  if (!cameraX) return;
  // Follows up the landing: kind 2 passes the camera's photo to the shutter effect, kind 1 flashes
  // again in the same T_FlashColor, and any other kind adds nothing.
  if (SuccessType == 2) {
    cameraX->SetCameraShutterEnable(true, actionShow.shutterDuration, static_cast<float>(actionShow.shutterNum),
                                    cameraX->GetPhoto());
  } else if (SuccessType == 1) {
    cameraX->SetCameraFlashEnable(true, actionShow.flashDuration, actionSuccess.T_FlashColor, true, true);
  }
}

void FishingObject::SetActionFailure(FISHING_STATUS status, int type) {
  const Parts parts = StatusParts();
  if (cameraX) {
    cameraX->StopTween()
        .SetRootLocalPosition(actionFailure.cameraPosition)
        .SetRootLocalEulerAngles(actionFailure.cameraEulerAngles);
  }
  PassOn(parts, {kCamera}, status, type);
  const Actions::ClipList& sounds = actionFailure.FailureSFXList;
  // The type is the index into the clip list; with two clips, type 2 or -1 plays nothing while the
  // rest of the action still runs.
  if (type >= 0 && type < static_cast<int>(sounds.size())) PlaySound(actionFailure.FailureSFXPlayer, sounds[type]);
  if (rod) rod->SetRootLocalPosition(actionFailure.rodPosition);
  PassOn(parts, {kRod, kBox, kFloats, kLine, kFish}, status, type);
}

}  // namespace Fishing
