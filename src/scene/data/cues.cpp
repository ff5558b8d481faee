/*
 * Checks the authored cue values at creation and hands out ambience sources. The base class's
 * OnCreate calls each Prepare, which logs faults but stops nothing, so later methods must cope
 * with absent lists and holes themselves.
 */
#include "scene/data/cues.h"

#include <algorithm>

#include "characters/audio/audio_manager.h"
#include "engine/core/format.h"
#include "engine/math/random.h"

namespace Game::Scene {

using namespace engine;

void CameraTweenPathData::Prepare() {
  if (tweenPathConfigName.empty()) Complain("tweenPath的配置资源名不能为空！id = ");
}

void EntityAnimPlayAttribute::OnCreate() { PlayerAnimName = ToText(playerAnimType); }

void PlayerWinAnimData::Prepare() {
  // Returns here because the next line dereferences the attribute.
  if (!animPlayAttribute) return Complain("没有添加动画播放属性脚本！ id = ");
  if (!animPlayAttribute->isPlayer) Complain("动画播放属性中的isPlayer字段必须为true！ id = ");
}

void PlaySceneAudioData::Prepare() {
  if (!audioSourceList || audioSourceList->empty()) return Complain("音乐列表中没有音乐资源！id : ");
  if (std::ranges::any_of(*audioSourceList, std::logical_not())) Complain("音乐列表中存在没有音乐资源的项！id : ");
}

Ref<AudioSource> PlaySceneAudioData::GetOneAudioFromList() {
  if (!audioSourceList || audioSourceList->empty()) return nullptr;
  const int count = static_cast<int>(audioSourceList->size());
  const Ref<AudioSource> source = (*audioSourceList)[count > 1 ? Random::Range(0, count) : 0];
  // A hole is returned as null and not registered. A source drawn twice is registered once, which
  // matches the single removal in OnDestroy.
  if (source && std::ranges::count(handedOut, source) == 0) {
    AudioManager::Instance().AddSceneAudioSource(source);
    handedOut.push_back(source);
  }
  return source;
}

void PlaySceneAudioData::OnDestroy() {
  for (const Ref<AudioSource>& source : std::exchange(handedOut, {})) {
    // The manager may be gone before this component, so Instance is called only while one exists.
    if (AudioManager::Exists()) AudioManager::Instance().RemoveSceneAudioSource(source);
  }
}

}  // namespace Game::Scene
