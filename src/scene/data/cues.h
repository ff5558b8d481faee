/*
 * Declares the cue components and the enums they are authored with. Three are scene object data,
 * whose template argument fixes the number the scripts see; EntityAnimPlayAttribute is a plain
 * component that PlayerWinAnimData refers to and reads its animation name from.
 */
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/text.h"
#include "scene/data/scene_obj_data.h"

// What the scripts play in the scene: camera paths, animations and ambience.
namespace Game::Scene {

enum class ScenePhaseType { EnterMainScene = 1, EnterPrizeScene };
// The type's name is turned into text for PlayerAnimName, so a renamed enumerator may change the
// animation asked for.
enum class PlayerAnimType { Celebrate1 = 1, Celebrate2 };

class CameraTweenPathData final : public SceneObjData<SceneObjectType::CameraTweenPath> {
 public:
  ScenePhaseType scenePhaseType = ScenePhaseType::EnterMainScene;
  std::string tweenPathConfigName;
  int tweenDuration = 0;

  int GetScenePhaseTypeNum() const { return static_cast<int>(scenePhaseType); }

 private:
  std::string ZeroIdFault() const override { return "相机的tweenPath配置的Id不能为0"; }
  void Prepare() override;
};

class EntityAnimPlayAttribute final : public engine::Component {
 public:
  bool isPlayer = false;
  PlayerAnimType playerAnimType = PlayerAnimType::Celebrate1;
  // Filled once in OnCreate; a later change of playerAnimType does not alter it.
  engine::MaybeText PlayerAnimName;  ///< Computed: the name of the type.

 private:
  void OnCreate() override;
};

class PlayerWinAnimData final : public SceneObjData<SceneObjectType::PlayerWinAnim> {
 public:
  int rankOrder = 1;
  engine::Ref<EntityAnimPlayAttribute> animPlayAttribute;

  // Gives nullopt without an attribute, and also while the attribute has not been created yet.
  engine::MaybeText GetPlayerAnimName() const {
    return animPlayAttribute ? animPlayAttribute->PlayerAnimName : std::nullopt;
  }

 private:
  std::string ZeroIdFault() const override { return "玩家胜利动画配置的Id不能为0"; }
  void Prepare() override;
};

class PlaySceneAudioData final : public SceneObjData<SceneObjectType::PlaySceneAudio> {
 public:
  RefList<engine::AudioSource> audioSourceList;

  /// One at random, which from then on follows the sound manager's background volume.
  engine::Ref<engine::AudioSource> GetOneAudioFromList();

 private:
  std::string ZeroIdFault() const override { return "播放场景音乐的action的id不能为0"; }
  void Prepare() override;
  void OnDestroy() override;

  // The sources registered with AudioManager, each held once, so that OnDestroy can remove exactly
  // these.
  std::vector<engine::Ref<engine::AudioSource>> handedOut;
};

}  // namespace Game::Scene
