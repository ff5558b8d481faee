/*
 * Describes the art components to the engine, pairing a type name and field names with the C++
 * types and their member pointers. The strings are separate from the C++ identifiers: renaming a
 * member here does not rename its field, and content that uses a name depends on the string.
 * Fields that a component works out for itself at run time are mostly left out.
 */
#include "characters/bindings.h"

#include "characters/art/art_proxies.h"
#include "characters/art/art_scene_assets.h"
#include "characters/art/character_ctrl_drive_lua.h"
#include "characters/art/fx_player.h"
#include "characters/art/test_path_finding.h"
#include "engine/core/describe.h"

namespace {

// The fields are inherited, so &T::Animator has the type of a member pointer into RigProps,
// whichever T is given. T itself matters for Component<T>, which makes a separate registration for
// each derived type.
template <class T>
void DescribeRigProps(engine::Types& types, std::string_view name) {
  types.Component<T>(name)
      .Field("Animator", &T::Animator)
      .Field("Renderer", &T::Renderer)
      .Field("PointCount", &T::PointCount)
      .Field("Points", &T::Points)
      .Field("Bones", &T::Bones)
      .Field("BonesName", &T::BonesName);
}

}  // namespace

void RegisterArtTypes(engine::Types& types) {
  using ArtHelper::CharacterCtrlDriveLua;
  using Avatar::TestPathFinding;
  // InitUIRoot overwrites this field when the component is created, so a value set beforehand does
  // not last.
  types.Component<CharacterCtrlDriveLua>("ArtHelper.CharacterCtrlDriveLua")
      .Field("_rootCanvas", &CharacterCtrlDriveLua::_rootCanvas);
  types.Component<ArtHelper::ArtSceneAssets>("ArtHelper.ArtSceneAssets")
      .Field("driver", &ArtHelper::ArtSceneAssets::driver);
  // It has no public fields to describe; TestPathFinding adds one to its node when it is created.
  types.Component<Avatar::CharacterAnimController>("Avatar.CharacterAnimController");
  // The two camera angles are clamped again on each update, so values outside the permitted ranges
  // do not last.
  types.Component<TestPathFinding>("Avatar.TestPathFinding")
      .Field("avatarHeight", &TestPathFinding::avatarHeight)
      .Field("distance", &TestPathFinding::distance)
      .Field("moveSpeed", &TestPathFinding::moveSpeed)
      .Field("maxCameraAngleX", &TestPathFinding::maxCameraAngleX)
      .Field("minCameraAngleX", &TestPathFinding::minCameraAngleX);
  // The frame counter `tick` is left out because OnStart sets it back to 0.
  types.Component<FXPlayer>("FXPlayer")
      .Field("duration", &FXPlayer::duration)
      .Field("target", &FXPlayer::target)
      .Field("lockX", &FXPlayer::lockX)
      .Field("lockY", &FXPlayer::lockY)
      .Field("lockZ", &FXPlayer::lockZ);

  types.Component<AdvanceProxy>("AdvanceProxy")
      .Field("_AdvanceOpen", &AdvanceProxy::_AdvanceOpen)
      .Field("_Cubemap", &AdvanceProxy::_Cubemap);
  DescribeRigProps<AvatarPropsProxy>(types, "AvatarPropsProxy");
  DescribeRigProps<ModelPropsProxy>(types, "ModelPropsProxy");
  types.Component<EffectPropsProxy>("EffectPropsProxy")
      .Field("Components1", &EffectPropsProxy::Components1)
      .Field("Components2", &EffectPropsProxy::Components2)
      .Field("Components3", &EffectPropsProxy::Components3);
  types.Component<ShadowProxy>("ShadowProxy")
      .Field("_ShadowOpen", &ShadowProxy::_ShadowOpen)
      .Field("_ShadowHAngle", &ShadowProxy::_ShadowHAngle)
      .Field("_ShadowVAngle", &ShadowProxy::_ShadowVAngle);
  types.Component<BatchChangeGameObject>("BatchChangeGameObject");
}
