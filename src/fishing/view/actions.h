#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/render/texture.h"
#include "engine/world/template.h"

// The settings of each fishing status, held inline in the view's root and filled on its template. The values are
// content: every source, clip and effect that an action plays is expected to be there.
namespace Fishing::Actions {

using Source = engine::Ref<engine::AudioSource>;
using Clip = std::shared_ptr<engine::AudioClip>;
using ClipList = std::vector<Clip>;
using Effect = std::shared_ptr<engine::Template>;
using Picture = std::shared_ptr<engine::Texture>;
using engine::Color;
using engine::Vector2;
using engine::Vector3;

struct ActionIdle {
  float duration = 0;
  float cameraFOV = 60, cameraNear = 0.1f, cameraFar = 1000;
  Vector3 cameraPosition, cameraEulerAngles;
  Vector3 rodPosition;
  Source SceneBGMPlayer;
  ClipList SceneBGMList;
  Source EnvironmentBGMPlayer;
  ClipList EnvironmentBGMList;
  Source EnvironmentSFXPlayer;
  /// The shortest and the longest pause between two ambience sounds.
  Vector2 EnvironmentSFXIntervalRange;
  ClipList EnvironmentSFXList;
  Vector3 fishJumpLocalEulerAngles, fishJumpLocalPosition;
  Effect fishJumpUpFx;
  Source fishJumpUpSoundPlayer;
  Clip fishJumpUpAudio;
  float fishJumpUpFxDuration = 0;
  Effect fishJumpDownFx;
  Source fishJumpDownSoundPlayer;
  Clip fishJumpDownAudio;
  float fishJumpDownFxDuration = 0;
  float fishJumpDownFxDelay = 0;
};

struct ActionCast {
  float duration = 0;
  /// The cast animation's length at normal speed: the default cast time and the divisor of the time factor.
  float castAniTime = 1;
  float cameraDuration2 = 0;  ///< Turn of the content pivot toward the cast point, times the time factor.
  float cameraDuration3 = 0;  ///< The camera's cast move, times the time factor.
  float rodCastTime = 0;
  Source rodCastPlayer;
  Clip longRodCastSFX, shortRodCastSFX;
  float rodCastResultTime = 0;
  Source rodCastResultPlayer;
  Clip PerfectCastSFX, GoodCastSFX, NormalCastSFX;
  float sprayFXTime = 0;  ///< When the float enters the water.
  Effect fxSpray;
  Effect fxRipple;
  float fxRipplePlayTime = 0, fxRipplePlayInterval = 0, fxRippleSizeScale = 1, fxRippleSizeDistortion = 0;
  Source sprayFXSoundPlayer;
  Clip sprayFXSound;
  Vector3 floatsPosition, floatsEulerAngles;
  float floatsTweenTime = 0;
};

struct ActionWatch {
  float duration = 0;
  Effect fxBubble;
  float fxBubbleIntervalMin = 0, fxBubbleIntervalMax = 0;
  float fxBubbleDuration = 0;
  float fxBubbleRangeMin = 0, fxBubbleRangeMax = 0;
};

struct ActionHit {
  float duration = 0;
  Vector3 cameraPosition, cameraEulerAngles;
  Vector3 rodPosition;
  Source RodSFXPlayer;
  Clip longRodSFX, shortRodSFX;
  Source RoleSFXPlayer;
  Clip RoleSFX;
  Source EffectSFXPlayer;
  Clip EffectSFX;
  Effect fxRange, fxLandRange, fxSplash, fxFishAI, fxJoystick;
};

struct ActionFight {
  float duration = 0;
  Vector3 cameraPosition, cameraEulerAngles;
  Source FightBGMPlayer;
  ClipList FightBGMList;
  Source LineSFXPlayer;
  Clip LineSFX;
  Source FightAudioPlayer;
  ClipList FightAudioList;
  Source fishDeadSoundPlayer;
  Clip fishDeadSound;
  Effect fishDeadFX;
  float fishDeadFXTime = 0;
  Source fishDeadRoleSoundPlayer;
  Clip fishDeadRoleSound;
  // The jump and quick-time-event settings are kept for content; nothing reads them.
  float jumpTime = 0, jumpScale = 0, jumpSpeedScale = 0;
  Effect jumpBeginEffect;
  float jumpBeginEffectTime = 0;
  Source jumpBeginAudioPlayer;
  Clip jumpBeginAudio;
  Effect jumpEndEffect;
  float jumpEndEffectTime = 0;
  Source jumpEndAudioPlayer;
  Clip jumpEndAudio;
  Source qteSFXPlayer;
  Clip qteSuccessSFX, qteFailureSFX;
  Source qteRoleSFXPlayer;
  Clip qteRoleSuccessSFX, qteRoleFailureSFX;
};

/// `N_` fields serve landing kind 0, `T_` fields kinds 1 and 2.
struct ActionSuccess {
  float duration = 0;
  float N_CameraLandDuration = 0;
  Vector3 N_CameraLandEndEulerAngles;
  Vector3 N_RodJoystickFollowPosition;
  float N_FishLandDuration = 0;
  int N_FishLandEase = 0;  ///< An ease code.
  Vector3 N_FishLandBeingEulerAngles;
  Vector3 N_FishLandEndPosition;
  float N_FishRockAngular = 0, N_FishRockAngularFactor = 0, N_FishRockTime = 0;
  Effect N_FishLandBeginFX;
  float N_FishLandBeginFXDuration = 0;
  Source N_FishLandSFXPlayer;
  Clip N_FishLandBeginSFX;
  float N_RoleSFXBeginTime = 0;
  Source N_RoleSFXPlayer;
  Clip N_RoleSFX;
  float T_CameraLandBeginTime = 0, T_CameraLandDuration = 0;
  Vector3 T_CameraLandEndEulerAngles;
  float T_FishLandDuration = 0;
  Vector3 T_FishLandBeginPosition, T_FishLandBeginEulerAngles;
  Vector3 T_FishLandEndPosition, T_FishLandEndEulerAngles;
  Effect T_FishLandBeginFX;  ///< Kept beside the kind-0 effect; the landing plays that one.
  float T_FishLandBeginFXDuration = 0;
  Source T_FishLandSFXPlayer;
  Clip T_FishLandBeginSFX;
  float T_RoleSFXBeginTime = 0;
  Source T_RoleSFXPlayer;
  Clip T_RoleSFX;
  float T_SlowBeginTime = 0, T_SlowValue = 1;
  float T_FlashBeginTime = 0, T_FlashDuration = 0;
  Color T_FlashColor = Color::White();
  float T_PhotoBeginTime = 0, T_PhotoDuration = 0;
  Source T_PhotoSFXPlayer;
  Clip T_PhotoSFX;
};

struct ActionShow {
  float duration = 0;
  float fishStaticAngular = 0;  ///< Kept for content.
  float fishSlideAngular = 0, fishRockAngular = 0, fishRockAngularFactor = 0, fishRockTime = 0;
  Source fishSwingSoundPlayer;
  Clip fishSwingSound;
  Picture fishSwingTexture;
  float shutterDuration = 0;
  int shutterNum = 0;
  float flashDuration = 0;
};

struct ActionFailure {
  float duration = 0;
  Vector3 cameraPosition, cameraEulerAngles;
  Vector3 rodPosition;
  Source FailureSFXPlayer;
  ClipList FailureSFXList;  ///< Indexed by the failure type.
  Picture failureTexture;   ///< Kept for content.
};

/// The argument of the camera's record form of SetShake.
struct Shake {
  float duration = 0;
  float shakeStrength = 0;
  int shakeVibrato = 0;
  float shakeRandomness = 0;
};

struct PlayFish {
  float time = 0;
  Picture texture;
  Clip audio;
};

struct UIColor {
  float minValue = 0, maxValue = 0;
  Color minColor, maxColor;
};

}  // namespace Fishing::Actions
