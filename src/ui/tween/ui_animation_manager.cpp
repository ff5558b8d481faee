/*
 * Loads a tween asset by name, turns its stored records into window records bound to target nodes,
 * and hands the list to one shared `TweenAnimation`. The two public overloads differ in how they
 * map a record's index to a node; both pass that mapping to the private `Play`, which does the
 * loading, converting and starting. `OnCreate` has to run before any of them, since it adds the
 * component that plays the records.
 */
#include "ui/tween/ui_animation_manager.h"

#include <fmt/format.h>

#include <filesystem>

#include "engine/core/log.h"
#include "shell/assets/asset_manager.h"

namespace UI::TweenAnim {

using Game::TweenAnimation::TweenAnimationData;
using Game::TweenAnimation::TweenAnimationInfo;

void UIAnimationManager::OnCreate() {
  SingletonComponent::OnCreate();
  tweenAnimation_ = node().AddComponent<TweenAnimation>();
}

std::shared_ptr<TweenAnimationData> UIAnimationManager::LoadTweenPathObjectData(std::string_view fileName) {
  using namespace Core::Asset;
  std::shared_ptr<TweenAnimationData> data;
  const std::string name = fmt::format(fmt::runtime(ASSET_PATH_FORMAT), "TweenAnimation", fileName);
  // The callback writes to the local `data` by reference and the next line reads it, so this
  // relies on the callback running before `LoadAsset` returns. For the file name "open" the asset
  // name is "TweenAnimation/open".
  AssetManager::Instance().LoadAsset(
      AssetType::Config_Scriptable, name, [&data](Asset& asset) { data = asset.Get<TweenAnimationData>(); }, false);
  if (data) return data;
  // The authoring folder only explains a miss; an installed build holds its animations in bundles.
  const std::filesystem::path folder(SAVE_PATH);
  if (!std::filesystem::is_directory(folder)) {
    engine::LogError("读取配置失败！不存在该目录:" + std::filesystem::absolute(folder).string());
  } else {
    engine::LogError("data为空!!!没有找到该id的配置文件!");
  }
  return nullptr;
}

std::shared_ptr<TweenUIAnimationInfo> UIAnimationManager::SetTweenRecordData(const TweenAnimationInfo& info,
                                                                             const engine::Ref<engine::Node>& target) {
  auto record = std::make_shared<TweenUIAnimationInfo>();
  // The cast limits the copy to the `TweenRecordFields` part; what a window record has beyond that
  // is set one by one below.
  static_cast<TweenRecordFields&>(*record) = info;
  record->windowType = WindowType::OpenWindow;
  record->targetObject = target;
  record->fromTarget = record->toTarget = nullptr;
  record->isOpenListItem = false;
  record->itemPath.clear();
  record->listItemName.clear();
  record->listShowCount = 0;
  record->isMinToMax = false;
  record->listDelayTime = 0;
  record->listAnimationMode = ListAnimationMode::PlayNextAtFinishLast;
  record->isOpenFindChildPath = false;
  record->itemChildPath.clear();
  return record;
}

template <class TargetAt>
void UIAnimationManager::Play(std::string_view fileName, TargetAt targetAt, const TweenAnimation::Done& OnTweenComplete,
                              const StageCallback& OnTweenStageComplete, bool isAutoKill) {
  const auto data = LoadTweenPathObjectData(fileName);
  // After a failed load neither callback is called, and `lastRecords_` keeps the records of the
  // previous animation.
  if (!data) return;
  // Filling with nulls first keeps indices aligned with the asset: entries A, null, C give records
  // a, null, c, and C still takes target 2 rather than 1.
  lastRecords_.assign(data->tweenDataList.size(), nullptr);
  for (std::size_t i = 0; i < data->tweenDataList.size(); ++i) {
    if (data->tweenDataList[i]) lastRecords_[i] = SetTweenRecordData(*data->tweenDataList[i], targetAt(i));
  }
  tweenAnimation_->PlayWindowAnimByAssesData(lastRecords_, OnTweenComplete, OnTweenStageComplete, isAutoKill);
}

void UIAnimationManager::PlayUITweenAnimation(std::string_view fileName, const engine::Ref<engine::Node>& targerObj,
                                              const TweenAnimation::Done& OnTweenComplete,
                                              const StageCallback& OnTweenStageComplete, bool isAutoKill) {
  Play(
      fileName, [&targerObj](std::size_t) { return targerObj; }, OnTweenComplete, OnTweenStageComplete, isAutoKill);
}

void UIAnimationManager::PlayUITweenAnimation(std::string_view fileName,
                                              const std::vector<engine::Ref<engine::Node>>& targerObjs,
                                              const TweenAnimation::Done& OnTweenComplete,
                                              const StageCallback& OnTweenStageComplete, bool isAutoKill) {
  const auto targetAt = [&targerObjs](std::size_t i) {
    // A target list shorter than the asset is allowed: with two nodes and three records, record 2
    // gets an empty reference.
    return i < targerObjs.size() ? targerObjs[i] : engine::Ref<engine::Node>();
  };
  Play(fileName, targetAt, OnTweenComplete, OnTweenStageComplete, isAutoKill);
}

}  // namespace UI::TweenAnim
