#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "fishing/camera/environment_sfx_player.h"
#include "fishing/effects/dissolve.h"
#include "fishing/effects/flash.h"
#include "fishing/effects/shutter.h"
#include "fishing/effects/take_photo.h"
#include "fishing/effects/water_ripple.h"
#include "fishing/view/actions.h"
#include "fishing/view/base_object.h"

namespace Fishing {
class FishingObject;
}

namespace Fishing::CameraX {

/// The camera animator's states, one a status.
namespace CameraAnimationName {
inline constexpr std::string_view Idle = "Idle";
inline constexpr std::string_view Cast = "Cast";
inline constexpr std::string_view Hit = "Hit";
inline constexpr std::string_view Fight = "Fight";
inline constexpr std::string_view Success = "Success";
inline constexpr std::string_view Failure = "Failure";
}  // namespace CameraAnimationName

/// How far the cast's music has faded from the scene's to the ambience's, from 0 to 1. Without a cast time there is
/// nothing to fade over, so the fade is done.
float CastCrossfade(float statusTick, float castTime);

/// Whether the follow pivot turns after the fish: it has moved out of the band [left, right] of the screen, from
/// viewport x `last` to `now`, and the pivot's yaw has not reached `limit` on that side.
bool FollowsFish(float now, float last, float yaw, float left, float right, float limit);

/// The fishing view's camera and its sound. The status actions pose the pivot `root`; its parent is a second pivot
/// that follows the fish in Fight and carries shakes. Nine sources play the view's channels, each heard at its
/// master (music or sound) times a channel volume that the status sets. Setters give the part back, so calls chain.
class CameraObject final : public BaseObject {
 public:
  engine::Ref<engine::Transform> root;
  engine::Ref<engine::Camera> cam;
  engine::Ref<engine::Animator> ani;
  engine::Ref<ImageEffect::WaterRipple> ripple;
  engine::Ref<ImageEffect::TakePhoto> photo;
  engine::Ref<ImageEffect::Dissolve> dissolve;
  engine::Ref<ImageEffect::Shutter> shutter;
  engine::Ref<ImageEffect::Flash> flash;

  bool cameraFollowEnable = false;
  float cameraFollowSmoothTime = 0.1f;
  float cameraFollowLScreenPos = 0.25f;
  float cameraFollowRScreenPos = 0.75f;
  float cameraFollowRotateLimit = 30;
  engine::Vector3 cameraFollowLastPosition;
  engine::Vector3 cameraFollowTargetPosition;
  engine::Vector3 cameraFollowCurrentVelocity;

  engine::Ref<Fishing::FishingObject> FishingObject;

  engine::Ref<engine::AudioSource> AudioSourceSceneBGM, AudioSourceEnvironmentBGM, AudioSourceEnvironmentSFX,
      AudioSourceFightBGM, AudioSourceEffectSFX, AudioSourceRoleSFX, AudioSourceFishSFX, AudioSourceRodSFX,
      AudioSourceLineSFX;

  float bgmVolume = 0, sfxVolume = 0;
  float sceneBGMVolume = 1, environmentBGMVolume = 1, fightBGMVolume = 1, environmentSFXVolume = 1, effectSFXVolume = 1,
        roleSFXVolume = 1, fishSFXVolume = 1, rodSFXVolume = 1, lineSFXVolume = 1;

  // Pose.
  CameraObject& SetCameraFieldOfView(float value);
  CameraObject& SetCameraNearClipPlane(float value);
  CameraObject& SetCameraFarClipPlane(float value);
  CameraObject& SetRootLocalPosition(engine::Vector3 position);
  CameraObject& SetRootLocalEulerAngles(engine::Vector3 angles);
  CameraObject& SetRootLocalRotation(engine::Quaternion rotation);
  CameraObject& SetCameraAllowMSAA(bool allow);
  CameraObject& SetCameraRotateEnable(bool enable);

  // Tweens of the pivot.
  CameraObject& RootLookAt(float delay, float duration, engine::Vector3 point, int ease);
  CameraObject& TweenRootMove(float delay, float duration, engine::Vector3 position, int ease);
  CameraObject& TweenRootLocalMove(float delay, float duration, engine::Vector3 position, int ease);
  CameraObject& TweenRootRotate(float delay, float duration, engine::Vector3 angles, int ease);
  CameraObject& TweenRootLocalRotate(float delay, float duration, engine::Vector3 angles, int ease);
  /// Kills the tweens of both pivots unfinished, and brings the follow pivot back to its place.
  CameraObject& StopTween();
  /// Flies toward the float, stopping the cast camera distance short of it.
  void CastTo();

  // Shakes.
  CameraObject& SetShake(float duration, float shakeStrength, int shakeVibrato, float shakeRandomness);
  CameraObject& SetShake(const Actions::Shake& shake);
  /// One standard buzz when the scene allows vibration; the duration makes no difference.
  CameraObject& SetVibrate(float duration);

  CameraObject& SetCameraAnimationEnable(bool enable, std::string_view name = {});

  // Screen effects; each does nothing when the effect is missing.
  CameraObject& SetCameraRippleEnable(bool enable, std::shared_ptr<engine::Texture> texture);
  CameraObject& SetCameraTakePhotoEnable(bool enable, float duration);
  CameraObject& SetCameraDissolveEnable(bool enable, float duration, std::shared_ptr<engine::Texture> texture,
                                        std::shared_ptr<engine::Texture2D> dissolveMap, engine::Color dissolveColor,
                                        engine::Color dissolveEdgeColor, float dissolveColorFactor,
                                        float dissolveEdgeFactor);
  CameraObject& SetCameraDissolveEnable(bool enable);
  CameraObject& SetCameraShutterEnable(bool enable, float duration, float number,
                                       std::shared_ptr<engine::Texture> texture);
  CameraObject& SetCameraShutterEnable(bool enable);
  CameraObject& SetCameraFlashEnable(bool enable, float duration, engine::Color color, bool reverse, bool autodisable);
  CameraObject& SetCameraFlashEnable(bool enable);
  /// The catch photo, or none.
  std::shared_ptr<engine::RenderTexture> GetPhoto() const;

  // Sound.
  CameraObject& PlayBGM(const engine::Ref<engine::AudioSource>& player, const std::shared_ptr<engine::AudioClip>& clip);
  CameraObject& PlaySFX(const engine::Ref<engine::AudioSource>& player, const std::shared_ptr<engine::AudioClip>& clip);
  CameraObject& StopAudio(const engine::Ref<engine::AudioSource>& player);
  CameraObject& MuteAudio(const engine::Ref<engine::AudioSource>& player, bool mute);
  CameraObject& SetBGMVolume(float volume);
  CameraObject& SetSFXVolume(float volume);
  /// Heard only in Fight; the pitch is set in any status.
  CameraObject& SetLineSFXVolume(float volume, float pitch);
  /// Applies the mix: each source at its master times its channel.
  void UpdateVolume();

  // Where the fish is on the screen.
  engine::Vector3 GetFishScreenPosition() const { return fishScreenPosition; }
  engine::Vector3 GetFishViewPosition() const { return fishViewPosition; }
  void CalculateFishScreenPosition();
  void CalculateFishViewPosition();

  /// Turns the follow pivot after the fish when it leaves the middle band of the screen.
  void UpdateFollow();
  void ResetFollow();

  const engine::Ref<CameraX::EnvironmentSFXPlayer>& GetEnvironmentSFXPlayer() const { return EnvironmentSFXPlayer; }
  bool RotateEnable() const { return rotateEnable; }

 protected:
  void OnInit() override;
  void OnDispose() override;
  void OnPause() override;
  void OnResume() override;
  void OnReset() override { StopTween(); }
  void OnSetStatus(States::FISHING_STATUS status, int type) override;
  void OnUpdateStatus() override;

 private:
  void OnCreate() override;

  /// The follow and shake pivot: the parent of `root`.
  engine::Ref<engine::Transform> pivot() const;
  /// Every status but Watch and Show switches the ripple off, and every one but Show the shutter.
  void SwitchEffectsOff(bool ripple, bool shutter);
  void StopFightSources();
  void StartFollow();
  void PlayInitialMusic();
  engine::Ref<engine::Tween> Delayed(engine::Tween& tween, float delay, int ease);

  engine::Ref<CameraX::EnvironmentSFXPlayer> EnvironmentSFXPlayer;
  bool rotateEnable = false;
  engine::Vector3 fishViewPosition;
  engine::Vector3 fishScreenPosition;
};

}  // namespace Fishing::CameraX
