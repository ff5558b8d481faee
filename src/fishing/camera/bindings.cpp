/*
 * Describes the camera part's two component types to the engine's type registry under fixed string
 * names, pairing field names with members or accessors. RegisterFishingTypes calls it after the
 * view's types, so BaseObject, named here as a base, has had its turn by then.
 */
#include "fishing/bindings.h"

#include "engine/core/describe.h"
#include "fishing/camera/camera_object.h"
#include "fishing/view/fishing_object.h"

namespace Fishing {

void RegisterCameraTypes(engine::Types& types) {
  using namespace CameraX;
  using C = CameraObject;
  // These two fields go through getter and setter pairs, the same setters that
  // CameraObject::PlayInitialMusic uses.
  types.Component<EnvironmentSFXPlayer>("Fishing.CameraX.EnvironmentSFXPlayer")
      .Field("AudioClip", &EnvironmentSFXPlayer::AudioClip, &EnvironmentSFXPlayer::SetAudioClip)
      .Field("IntervalRange", &EnvironmentSFXPlayer::IntervalRange, &EnvironmentSFXPlayer::SetIntervalRange);
  // Channel volumes, masters and the follow's running positions are left out, as they are worked
  // out at run time. The EnvironmentSFXPlayer link is left out too, since OnCreate looks it up.
  types.Component<C, BaseObject>("Fishing.CameraX.CameraObject")
      .Field("root", &C::root)
      .Field("cam", &C::cam)
      .Field("ani", &C::ani)
      .Field("ripple", &C::ripple)
      .Field("photo", &C::photo)
      .Field("dissolve", &C::dissolve)
      .Field("shutter", &C::shutter)
      .Field("flash", &C::flash)
      .Field("cameraFollowEnable", &C::cameraFollowEnable)
      .Field("cameraFollowSmoothTime", &C::cameraFollowSmoothTime)
      .Field("cameraFollowLScreenPos", &C::cameraFollowLScreenPos)
      .Field("cameraFollowRScreenPos", &C::cameraFollowRScreenPos)
      .Field("cameraFollowRotateLimit", &C::cameraFollowRotateLimit)
      .Field("FishingObject", &C::FishingObject)
      .Field("AudioSourceSceneBGM", &C::AudioSourceSceneBGM)
      .Field("AudioSourceEnvironmentBGM", &C::AudioSourceEnvironmentBGM)
      .Field("AudioSourceEnvironmentSFX", &C::AudioSourceEnvironmentSFX)
      .Field("AudioSourceFightBGM", &C::AudioSourceFightBGM)
      .Field("AudioSourceEffectSFX", &C::AudioSourceEffectSFX)
      .Field("AudioSourceRoleSFX", &C::AudioSourceRoleSFX)
      .Field("AudioSourceFishSFX", &C::AudioSourceFishSFX)
      .Field("AudioSourceRodSFX", &C::AudioSourceRodSFX)
      .Field("AudioSourceLineSFX", &C::AudioSourceLineSFX);
}

}  // namespace Fishing
