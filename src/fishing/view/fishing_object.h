#pragma once

#include <array>
#include <functional>

#include "engine/core/callback.h"
#include "engine/render/camera.h"
#include "engine/world/transform.h"
#include "fishing/view/actions.h"
#include "fishing/view/base_object.h"

namespace Fishing {

// The parts that live in sub-namespaces of their own.
namespace Rod {
class RodObject;
}
namespace Box {
class BoxObject;
}
namespace Floats {
class FloatsObject;
}
namespace Line {
class LineObject;
}
namespace Fish {
class FishObject;
}
using Box::BoxObject;
using Fish::FishObject;
using Floats::FloatsObject;
using Line::LineObject;
using Rod::RodObject;
namespace CameraX {
class CameraObject;
}
namespace Line {
class LineFightFX;
}
class CastCtrl;
class InputCtrl;
class BuffCtrl;
class SkillCtrl;

/// The fishing view's root and status machine. It holds the view's parts and one settings record per status, runs
/// the status actions on every change and ticks the parts once a frame. Every reference is set on the template.
class FishingObject : public BaseObject {
 public:
  engine::Ref<engine::Transform> _Root;  ///< Turns toward the cast point during Cast; straight ahead in Idle.
  engine::Ref<RodObject> rod;
  engine::Ref<BoxObject> box;
  engine::Ref<FloatsObject> floats;
  engine::Ref<LineObject> line;
  engine::Ref<FishObject> fish;
  engine::Ref<CameraX::CameraObject> cameraX;
  engine::Ref<CastCtrl> _CastCtrl;
  engine::Ref<InputCtrl> _InputCtrl;
  engine::Ref<BuffCtrl> _BuffCtrl;
  engine::Ref<SkillCtrl> _SkillCtrl;

  Actions::ActionIdle actionIdle;
  Actions::ActionCast actionCast;
  Actions::ActionWatch actionWatch;
  Actions::ActionHit actionHit;
  Actions::ActionFight actionFight;
  Actions::ActionSuccess actionSuccess;
  Actions::ActionShow actionShow;
  Actions::ActionFailure actionFailure;

  int aniType = 0;           ///< The rod's animation variant.
  float castTime = 1;        ///< Wanted cast length in seconds; the Cast record's `castAniTime` until set.
  float castTimeFactor = 1;  ///< castTime / castAniTime * castSpeedFactor, worked out at each Cast.
  float castSpeedFactor = 1;
  engine::Vector3 castPosition{0, 0, 5};  ///< Local landing point of the cast; z is the distance.
  float castCameraDistance = 0.88f;
  float waterHeight = 0;  ///< Kept for the scripts; nothing reads it.
  int SuccessType = 0;    ///< Landing kind of the last Success, for Show and the parts.

  /// Stores the variant; in Idle while active the rod takes it at once, otherwise at its next status change.
  void SetAniType(int type);
  /// The `duration` of that status's settings record; 0 for an unknown status.
  float GetStatusDuration(States::FISHING_STATUS status) const;

  /// Plays the clip once on the source, over whatever it plays.
  static void PlaySound(const Actions::Source& player, const Actions::Clip& clip);
  /// A copy of the effect under `parent` that removes itself after `time` seconds. Nothing without both.
  static void PlayFX(const Actions::Effect& effect, const engine::Ref<engine::Transform>& parent, float time,
                     engine::Vector3 localPosition, engine::Vector3 localEulerAngles, engine::Vector3 localScale);

  /// The music and sound masters of the camera part's mix.
  void SetBGMVolume(float volume);
  void SetSFXVolume(float volume);
  /// The camera part's camera, which the camera rig knows as the fishing camera.
  engine::Ref<engine::Camera> FishingCamera() const;
  /// Once on the camera part's effect source.
  void PlayEffectSound(const Actions::Clip& clip) const;
  /// Sends a travelling effect down the line; `callback` hears its index when it arrives. The shake is not used.
  void AddLineFightFX(int index, const engine::Ref<Line::LineFightFX>& fx, engine::Callback<void(int)> callback,
                      float shake, float time);

  /// The eight parts with a status, in the order in which they are initialised: rod, box, float, line, fish,
  /// camera, buffs, skills. Missing ones are empty.
  std::array<engine::Ref<BaseObject>, 8> StatusParts() const;

 protected:
  void OnInit() override;
  void OnDispose() override;
  void OnPause() override;
  void OnResume() override;
  void OnReset() override;
  void OnSetStatus(States::FISHING_STATUS status, int type) override;
  void OnUpdateStatus() override;

 private:
  /// Until the scripts set it, the cast time is the length of the cast animation; each Init restores that.
  void OnCreate() override { castTime = actionCast.castAniTime; }
  void OnUpdate() override;

  // The status actions: what the root does on entering each status, after its reset.
  void SetActionIdle(States::FISHING_STATUS status, int type);
  void SetActionCast(States::FISHING_STATUS status, int type);
  void SetActionWatch(States::FISHING_STATUS status, int type);
  void SetActionHit(States::FISHING_STATUS status, int type);
  void SetActionFight(States::FISHING_STATUS status, int type);
  void SetActionSuccess(States::FISHING_STATUS status, int type);
  void SetActionShow(States::FISHING_STATUS status, int type);
  void SetActionFailure(States::FISHING_STATUS status, int type);
  // The two ways of landing a fish: with the `T_` settings (kinds other than 0) or the `N_` ones.
  void LandCinematically(const Actions::ActionSuccess& success, States::FISHING_STATUS status, int type);
  void LandPlainly(const Actions::ActionSuccess& success, States::FISHING_STATUS status, int type);

  /// Runs `step` after `delay` seconds of scaled time, unless the status changes first.
  void After(float delay, std::function<void()> step);
  /// Normal time, and none of the root's own timed steps or turn left running.
  void StopOwnTweens();
};

/// castTime / castAniTime * castSpeedFactor, the stretch of every cast step; 1 when that is no number.
float CastTimeFactor(float castTime, float castAniTime, float castSpeedFactor);

}  // namespace Fishing
