/*
 * Drives the fishing camera's pose, screen effects and sound from the current fishing status.
 * OnSetStatus looks the status up in a table of mixes, which sets channel volumes, the animator
 * and the effects; OnUpdateStatus then refreshes the fish's screen position, the follow and the
 * cast's crossfade. Both end in UpdateVolume, which writes master times channel to the sources.
 * Two transforms share the motion: root takes the posing tweens, while its parent takes the
 * follow's rotation and the shake's offset, so the two don't overwrite each other.
 */
#include "fishing/camera/camera_object.h"

#include <algorithm>

#include "engine/core/context.h"
#include "engine/device/vibrator.h"
#include "engine/math/random.h"
#include "engine/tween/tweens.h"
#include "engine/world/clock.h"
#include "engine/world/node.h"
#include "fishing/camera/view_links.h"
#include "fishing/view/fishing_object.h"
#include "scene/scene_manager.h"

namespace Fishing::CameraX {

namespace tween = engine::tween;
using engine::Ref;
using engine::Vector3;
using States::FISHING_STATUS;

namespace {

// What a status does to the channels, the animator and the effects.
enum class Animation { Unchanged, Play, StopAtSuccess };

// The three volumes are channel levels, multiplied by a master later. The state name is empty
// where the animation is Unchanged, and fight marks the row that starts the follow and the line
// sound.
struct StatusMix {
  float sceneMusic, ambienceMusic, ambienceSounds;
  Animation animation;
  std::string_view state;
  bool rippleOff, shutterOff, fight;
};

// Indexed by the status's numeric value, so the rows must stay in the order of the enum. A missing
// last row would still compile and be filled with zeros, which means silence and no animation. The
// Cast row holds just the starting levels, as OnUpdateStatus fades them from there.
constexpr std::array<StatusMix, States::kStatusCount> kMixes{{
    {1, 0, 0, Animation::Play, CameraAnimationName::Idle, true, true, false},              // Idle
    {1, 0, 0, Animation::Play, CameraAnimationName::Cast, true, true, false},              // Cast
    {0, 1, 1, Animation::Unchanged, {}, false, true, false},                               // Watch
    {0, 1, 1, Animation::Play, CameraAnimationName::Hit, true, true, false},               // Hit
    {0, 0, 0, Animation::Play, CameraAnimationName::Fight, true, true, true},              // Fight
    {0, 1, 1, Animation::StopAtSuccess, CameraAnimationName::Success, true, true, false},  // Success
    {0, 1, 1, Animation::Unchanged, {}, false, false, false},                              // Show
    {0, 1, 1, Animation::Play, CameraAnimationName::Failure, true, true, false},           // Failure
}};

// The list must not be empty, since there would be no element to index; PlayInitialMusic checks
// that before its calls.
template <class Clips>
typename Clips::value_type AnyOf(const Clips& clips) {
  return clips[engine::Random::Range(0, static_cast<int>(clips.size()))];
}

void SetVolume(const Ref<engine::AudioSource>& source, float volume) {
  if (source) source->volume = volume;
}

/// Yaw brought into (-180, 180).
float SignedYaw(float degrees) {
  // The remainder keeps its sign and lies within a turn, so one correction is enough: 350 becomes
  // -10 and -270 becomes 90. Both 180 and -180 come out as 180. FollowsFish needs this form to
  // compare the yaw with a limit on either side of zero.
  float yaw = std::fmod(degrees, 360.f);
  if (yaw >= 180) yaw -= 360;
  if (yaw <= -180) yaw += 360;
  return yaw;
}

}  // namespace

float CastCrossfade(float statusTick, float castTime) {
  // The test on castTime keeps the division from meeting zero. A tick of 0.5 in a cast of 2 gives
  // 0.25, and ticks beyond the cast time stay at 1.
  return castTime > 0 ? std::min(statusTick / castTime, 1.f) : 1.f;
}

bool FollowsFish(float now, float last, float yaw, float left, float right, float limit) {
  // With a band of 0.25 to 0.75 and a limit of 30, a fish going from 0.22 to 0.20 turns the pivot
  // at yaw -10 but not at yaw -31. A fish drifting back toward the band doesn't turn it, while one
  // standing still outside does, because equality passes both direction tests.
  return (now <= last && now < left && yaw >= -limit) || (now >= last && now > right && yaw <= limit);
}

void CameraObject::OnCreate() {
  // The player component is looked up on the same node as the environment sound source; without
  // one the link stays null and PlayInitialMusic skips it.
  if (AudioSourceEnvironmentSFX) {
    EnvironmentSFXPlayer = AudioSourceEnvironmentSFX->node().GetComponent<CameraX::EnvironmentSFXPlayer>();
  }
}

// Read from root at each call rather than stored, so it follows a change of parent. It is null
// without a root, which is why users of the transform test it first.
Ref<engine::Transform> CameraObject::pivot() const { return root ? root->parent() : nullptr; }

// Pose.

CameraObject& CameraObject::SetCameraFieldOfView(float value) {
  if (cam) cam->fieldOfView = value;
  return *this;
}

CameraObject& CameraObject::SetCameraNearClipPlane(float value) {
  if (cam) cam->nearPlane = value;
  return *this;
}

CameraObject& CameraObject::SetCameraFarClipPlane(float value) {
  if (cam) cam->farPlane = value;
  return *this;
}

CameraObject& CameraObject::SetRootLocalPosition(Vector3 position) {
  if (root) root->SetLocalPosition(position);
  return *this;
}

CameraObject& CameraObject::SetRootLocalEulerAngles(Vector3 angles) {
  if (root) root->SetLocalEulerAngles(angles);
  return *this;
}

CameraObject& CameraObject::SetRootLocalRotation(engine::Quaternion rotation) {
  if (root) root->SetLocalRotation(rotation);
  return *this;
}

CameraObject& CameraObject::SetCameraAllowMSAA(bool allow) {
  if (cam) cam->allowMultisampling = allow;
  return *this;
}

CameraObject& CameraObject::SetCameraRotateEnable(bool enable) {
  // Just stores the flag for RotateEnable() to report; nothing here turns the camera by it, and
  // OnDispose clears it.
  rotateEnable = enable;
  return *this;
}

// Tweens.

Ref<engine::Tween> CameraObject::Delayed(engine::Tween& tween, float delay, int ease) {
  // Shared last step of the root tweens below, so they treat delay and ease alike.
  return tween.SetDelay(delay).SetEase(ease);
}

CameraObject& CameraObject::RootLookAt(float delay, float duration, Vector3 point, int ease) {
  if (root) Delayed(tween::LookAt(*root, point, duration), delay, ease);
  return *this;
}

CameraObject& CameraObject::TweenRootMove(float delay, float duration, Vector3 position, int ease) {
  if (root) Delayed(tween::Move(*root, position, duration), delay, ease);
  return *this;
}

CameraObject& CameraObject::TweenRootLocalMove(float delay, float duration, Vector3 position, int ease) {
  if (root) Delayed(tween::LocalMove(*root, position, duration), delay, ease);
  return *this;
}

CameraObject& CameraObject::TweenRootRotate(float delay, float duration, Vector3 angles, int ease) {
  if (root) Delayed(tween::Rotate(*root, angles, duration), delay, ease);
  return *this;
}

CameraObject& CameraObject::TweenRootLocalRotate(float delay, float duration, Vector3 angles, int ease) {
  if (root) Delayed(tween::LocalRotate(*root, angles, duration), delay, ease);
  return *this;
}

CameraObject& CameraObject::StopTween() {
  // The tweens go first, because a shake still running would move the follow pivot off zero again.
  // The pivot's rotation is left alone here; ResetFollow clears that.
  tween::Kill(root);
  if (const Ref<engine::Transform> follow = pivot()) {
    tween::Kill(follow);
    follow->SetLocalPosition({});
  }
  return *this;
}

void CameraObject::CastTo() {
  if (!root || !FishingObject) return;
  const Ref<engine::Transform> floats = ViewLinks::FloatsRoot(*FishingObject);
  if (!floats) return;
  // Reached only when the float exists, so a cast without one leaves the animator as it was.
  SetCameraAnimationEnable(false);
  const Vector3 target = floats->position();
  const Vector3 from = root->position();
  const Vector3 offset = target - from;
  // Moves along the straight line to the float by the distance less the gap: 10 away with a gap of
  // 3 travels 7. Closer than the gap, the factor turns negative and the camera backs away, so 2
  // away with a gap of 3 moves 1 back.
  const Vector3 end = from + offset.normalized() * (offset.magnitude() - FishingObject->castCameraDistance);
  const float duration = FishingObject->actionCast.cameraDuration3 * FishingObject->castTimeFactor;
  // The turn and the move start together and last equally long, so the camera is facing the
  // float's position as it arrives. That position was read once, so later movement of the float is
  // not tracked.
  RootLookAt(0, duration, target, 0);
  TweenRootMove(0, duration, end, 0);
}

// Shakes.

CameraObject& CameraObject::SetShake(float duration, float shakeStrength, int shakeVibrato, float shakeRandomness) {
  const Ref<engine::Transform> follow = pivot();
  if (!follow) return *this;
  // Ends the earlier shake and goes back to zero first; otherwise a new shake would start from a
  // displaced position and take it as its rest. Tweens on root carry on meanwhile.
  tween::Kill(follow);
  follow->SetLocalPosition({});
  tween::Shake(tween::LocalPosition(*follow), Vector3::One() * shakeStrength, duration, shakeVibrato, shakeRandomness,
               true)
      .SetSnapping(false);
  return *this;
}

CameraObject& CameraObject::SetShake(const Actions::Shake& shake) {
  return SetShake(shake.duration, shake.shakeStrength, shake.shakeVibrato, shake.shakeRandomness);
}

CameraObject& CameraObject::SetVibrate(float) {
  using Core::Scene::SceneManager;
  // Exists() is tested first, so Instance() is not called when there is no scene manager.
  if (SceneManager::Exists() && SceneManager::Instance().GetVibrateMode() > 0) {
    engine::State<engine::Vibrator>().Vibrate();
  }
  return *this;
}

CameraObject& CameraObject::SetCameraAnimationEnable(bool enable, std::string_view name) {
  if (!ani) return *this;
  ani->SetEnabled(enable);
  // An empty name changes just the enabled flag. A name is played even when enable is false, which
  // is how the Success status reaches this call.
  if (!name.empty()) ani->Play(name);
  return *this;
}

// Screen effects.

CameraObject& CameraObject::SetCameraRippleEnable(bool enable, std::shared_ptr<engine::Texture> texture) {
  if (ripple) ripple->SetEnableWaterRipple(enable, std::move(texture));
  return *this;
}

CameraObject& CameraObject::SetCameraTakePhotoEnable(bool enable, float duration) {
  if (photo) photo->SetEnable(enable, duration);
  return *this;
}

CameraObject& CameraObject::SetCameraDissolveEnable(bool enable, float duration,
                                                    std::shared_ptr<engine::Texture> texture,
                                                    std::shared_ptr<engine::Texture2D> dissolveMap,
                                                    engine::Color dissolveColor, engine::Color dissolveEdgeColor,
                                                    float dissolveColorFactor, float dissolveEdgeFactor) {
  if (dissolve) {
    dissolve->SetEnable(enable, duration, std::move(texture), std::move(dissolveMap), dissolveColor, dissolveEdgeColor,
                        dissolveColorFactor, dissolveEdgeFactor);
  }
  return *this;
}

CameraObject& CameraObject::SetCameraDissolveEnable(bool enable) {
  // Shorthand that fills in neutral values: no duration, no textures, white colours and zero
  // factors.
  return SetCameraDissolveEnable(enable, 0, nullptr, nullptr, engine::Color::White(), engine::Color::White(), 0, 0);
}

CameraObject& CameraObject::SetCameraShutterEnable(bool enable, float duration, float number,
                                                   std::shared_ptr<engine::Texture> texture) {
  if (shutter) shutter->SetEnable(enable, duration, number, std::move(texture));
  return *this;
}

CameraObject& CameraObject::SetCameraShutterEnable(bool enable) {
  return SetCameraShutterEnable(enable, 0, 0, nullptr);
}

CameraObject& CameraObject::SetCameraFlashEnable(bool enable, float duration, engine::Color color, bool reverse,
                                                 bool autodisable) {
  if (flash) flash->SetEnable(enable, duration, color, reverse, autodisable);
  return *this;
}

CameraObject& CameraObject::SetCameraFlashEnable(bool enable) {
  return SetCameraFlashEnable(enable, 0, engine::Color::Black(), false, false);
}

std::shared_ptr<engine::RenderTexture> CameraObject::GetPhoto() const { return photo ? photo->GetRT() : nullptr; }

// Sound.

CameraObject& CameraObject::PlayBGM(const Ref<engine::AudioSource>& player,
                                    const std::shared_ptr<engine::AudioClip>& clip) {
  if (!player) return *this;
  // The clip and the loop flag are set before Play, so playback starts with both in place.
  player->SetClip(clip);
  player->loop = true;
  player->Play();
  return *this;
}

CameraObject& CameraObject::PlaySFX(const Ref<engine::AudioSource>& player,
                                    const std::shared_ptr<engine::AudioClip>& clip) {
  // Before the scope operator, name lookup ignores the data member FishingObject and finds the
  // class, so this is a static call that works even when the member is null.
  FishingObject::PlaySound(player, clip);
  return *this;
}

CameraObject& CameraObject::StopAudio(const Ref<engine::AudioSource>& player) {
  if (player) player->Stop();
  return *this;
}

CameraObject& CameraObject::MuteAudio(const Ref<engine::AudioSource>& player, bool mute) {
  // Muting is separate from volume, so UpdateVolume doesn't undo it.
  if (player) player->mute = mute;
  return *this;
}

CameraObject& CameraObject::SetBGMVolume(float volume) {
  // The master is kept as well as applied, because later channel changes are multiplied by it
  // again.
  bgmVolume = volume;
  UpdateVolume();
  return *this;
}

CameraObject& CameraObject::SetSFXVolume(float volume) {
  sfxVolume = volume;
  UpdateVolume();
  return *this;
}

CameraObject& CameraObject::SetLineSFXVolume(float volume, float pitch) {
  // Outside Fight a requested 0.8 is stored as 0, so the line stays silent until a call made
  // during Fight.
  lineSFXVolume = fishingStatus == FISHING_STATUS::Fight ? volume : 0;
  if (AudioSourceLineSFX) AudioSourceLineSFX->pitch = pitch;
  UpdateVolume();
  return *this;
}

void CameraObject::UpdateVolume() {
  // A master of 0.5 and a channel of 0.4 give 0.2. Volumes written straight to these sources are
  // overwritten at the next call, so lasting changes belong in the masters or channels. The status
  // table sets the scene and two environment channels; the others keep their values through a
  // status change.
  SetVolume(AudioSourceSceneBGM, bgmVolume * sceneBGMVolume);
  SetVolume(AudioSourceEnvironmentBGM, bgmVolume * environmentBGMVolume);
  SetVolume(AudioSourceFightBGM, bgmVolume * fightBGMVolume);
  SetVolume(AudioSourceEnvironmentSFX, sfxVolume * environmentSFXVolume);
  SetVolume(AudioSourceEffectSFX, sfxVolume * effectSFXVolume);
  SetVolume(AudioSourceRoleSFX, sfxVolume * roleSFXVolume);
  SetVolume(AudioSourceRodSFX, sfxVolume * rodSFXVolume);
  SetVolume(AudioSourceFishSFX, sfxVolume * fishSFXVolume);
  SetVolume(AudioSourceLineSFX, sfxVolume * lineSFXVolume);
}

// The fish on the screen.

void CameraObject::CalculateFishScreenPosition() {
  // Without a camera, a view or a fish, the last computed position stays in place and the getter
  // goes on returning it. The same holds for the viewport version below.
  if (!cam || !FishingObject) return;
  if (const Ref<engine::Transform> fish = ViewLinks::FishRoot(*FishingObject)) {
    fishScreenPosition = cam->WorldToScreenPoint(fish->position());
  }
}

void CameraObject::CalculateFishViewPosition() {
  if (!cam || !FishingObject) return;
  if (const Ref<engine::Transform> fish = ViewLinks::FishRoot(*FishingObject)) {
    fishViewPosition = cam->WorldToViewportPoint(fish->position());
  }
}

// The follow.

void CameraObject::UpdateFollow() {
  const Ref<engine::Transform> follow = pivot();
  if (!cam || !follow || !FishingObject) return;
  const Ref<engine::Transform> fish = ViewLinks::FishRoot(*FishingObject);
  if (!fish) return;
  const Vector3 p = fish->position();
  const float a = cam->WorldToViewportPoint(p).x;
  // The fish's previous world position is projected through the camera as it stands now. Both
  // values thus share one view, and their difference shows the fish's movement, not the pivot's
  // own turning.
  const float b = cam->WorldToViewportPoint(cameraFollowLastPosition).x;
  const float yaw = SignedYaw(follow->localEulerAngles().y);
  if (FollowsFish(a, b, yaw, cameraFollowLScreenPos, cameraFollowRScreenPos, cameraFollowRotateLimit)) {
    // The look target trails the fish, and the velocity member carries the damping state from one
    // update to the next.
    cameraFollowTargetPosition = engine::SmoothDamp(cameraFollowTargetPosition, p, cameraFollowCurrentVelocity,
                                                    cameraFollowSmoothTime, engine::Time().deltaTime());
    // Keeping the target level with the pivot makes LookAt turn it sideways without tilting up or
    // down.
    cameraFollowTargetPosition.y = follow->position().y;
    follow->LookAt(cameraFollowTargetPosition);
  } else if (a >= cameraFollowLScreenPos && a <= cameraFollowRScreenPos) {
    // Back inside the band the speed is dropped, so the next turn starts from rest.
    cameraFollowCurrentVelocity = {};
  }
  // Stored after the comparison and whether or not the pivot turned, so the next update compares
  // with this one.
  cameraFollowLastPosition = p;
}

void CameraObject::ResetFollow() {
  if (const Ref<engine::Transform> follow = pivot()) {
    follow->SetLocalEulerAngles({});
    follow->SetLocalPosition({});
  }
}

void CameraObject::StartFollow() {
  if (!FishingObject) return;
  if (const Ref<engine::Transform> fish = ViewLinks::FishRoot(*FishingObject)) {
    // Starting both positions at the fish keeps the first update from seeing a jump from an
    // earlier fight's last position.
    cameraFollowLastPosition = cameraFollowTargetPosition = fish->position();
  }
  cameraFollowCurrentVelocity = {};
}

// The status contract.

void CameraObject::OnInit() {
  // Sources are started before the masters are read, and UpdateVolume at the end of the same call
  // brings them to their proper level.
  PlayInitialMusic();
  bgmVolume = ViewLinks::BGMVolume();
  sfxVolume = ViewLinks::SFXVolume();
  UpdateVolume();
}

void CameraObject::PlayInitialMusic() {
  if (!FishingObject) return;
  const Actions::ActionIdle& idle = FishingObject->actionIdle;
  if (idle.SceneBGMPlayer && !idle.SceneBGMList.empty()) PlayBGM(idle.SceneBGMPlayer, AnyOf(idle.SceneBGMList));
  if (idle.EnvironmentBGMPlayer && !idle.EnvironmentBGMList.empty()) {
    PlayBGM(idle.EnvironmentBGMPlayer, AnyOf(idle.EnvironmentBGMList));
  }
  if (idle.EnvironmentSFXList.empty()) return;
  // Picked once and used twice, so the source and the player component get the same clip.
  const auto clip = AnyOf(idle.EnvironmentSFXList);
  PlaySFX(idle.EnvironmentSFXPlayer, clip);
  if (EnvironmentSFXPlayer) {
    EnvironmentSFXPlayer->SetAudioClip(clip);
    EnvironmentSFXPlayer->SetIntervalRange(idle.EnvironmentSFXIntervalRange);
  }
}

void CameraObject::OnDispose() {
  StopTween();
  rotateEnable = false;
}

void CameraObject::OnPause() {
  // Both transforms are paused, which holds posing tweens on root and a shake on its parent;
  // OnResume mirrors this.
  tween::Pause(root);
  tween::Pause(pivot());
}

void CameraObject::OnResume() {
  tween::Play(root);
  tween::Play(pivot());
}

void CameraObject::SwitchEffectsOff(bool rippleOff, bool shutterOff) {
  if (rippleOff) SetCameraRippleEnable(false, nullptr);
  // The photo and flash effects go off at any known status, while the ripple and shutter depend on
  // the row. The dissolve isn't touched.
  SetCameraTakePhotoEnable(false, 0.5f);
  if (shutterOff) SetCameraShutterEnable(false);
  SetCameraFlashEnable(false);
}

void CameraObject::StopFightSources() {
  StopAudio(AudioSourceFightBGM);
  StopAudio(AudioSourceLineSFX);
}

void CameraObject::OnSetStatus(FISHING_STATUS status, int) {
  // Done before the fish's positions are computed, so that they are measured with the follow pivot
  // back at rest.
  ResetFollow();
  CalculateFishScreenPosition();
  CalculateFishViewPosition();
  // Guards the table index. An unknown status keeps the previous mix, animation and effects.
  if (States::IsKnown(status)) {
    const StatusMix& mix = kMixes[static_cast<int>(status)];
    sceneBGMVolume = mix.sceneMusic;
    environmentBGMVolume = mix.ambienceMusic;
    environmentSFXVolume = mix.ambienceSounds;
    if (mix.animation == Animation::Play) SetCameraAnimationEnable(true, mix.state);
    if (mix.animation == Animation::StopAtSuccess) SetCameraAnimationEnable(false, mix.state);
    SwitchEffectsOff(mix.rippleOff, mix.shutterOff);
    if (mix.fight) {
      // Must come after the reset above, since the follow starts from a pivot facing straight
      // ahead.
      StartFollow();
      if (FishingObject) {
        const Actions::ActionFight& fight = FishingObject->actionFight;
        PlayBGM(fight.LineSFXPlayer, fight.LineSFX);
      }
    } else {
      StopFightSources();
    }
  }
  UpdateVolume();
}

void CameraObject::OnUpdateStatus() {
  // Computed before UpdateFollow, so the reported positions are from before this update's turn of
  // the pivot.
  CalculateFishScreenPosition();
  CalculateFishViewPosition();
  if (fishingStatus == FISHING_STATUS::Fight && cameraFollowEnable) UpdateFollow();
  if (fishingStatus == FISHING_STATUS::Cast) {
    // Replaces the Cast row's levels: at a quarter of the cast time the ambience is at 0.25 and
    // the scene music at 0.75. Without a view the cast time counts as 0 and the fade is complete
    // at once.
    const float x = CastCrossfade(statusTick, FishingObject ? FishingObject->castTime : 0);
    environmentBGMVolume = x;
    sceneBGMVolume = 1 - x;
    environmentSFXVolume = x;
  }
  UpdateVolume();
}

}  // namespace Fishing::CameraX
