#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "foundation/singleton/singleton_component.h"
#include "ui/tween/tween_animation.h"

namespace UI::TweenAnim {

/// Plays the records of a config asset on objects that the scripts name. Its one TweenAnimation serves every asset
/// animation, so a new one kills the tweens that an earlier one still runs under the same indices.
class UIAnimationManager : public Utils::Singleton::SingletonComponent<UIAnimationManager> {
 public:
  static constexpr std::string_view SAVE_PATH = "Assets/BundleResources/Config/Scriptable/TweenAnimation";
  static constexpr std::string_view ASSET_PATH_FORMAT = "{0}/{1}";

  /// Record i of the asset plays on `targerObj`.
  void PlayUITweenAnimation(std::string_view fileName, const engine::Ref<engine::Node>& targerObj,
                            const TweenAnimation::Done& OnTweenComplete, const StageCallback& OnTweenStageComplete,
                            bool isAutoKill);
  /// Record i of the asset plays on `targerObjs[i]`; records beyond the list play on nothing.
  void PlayUITweenAnimation(std::string_view fileName, const std::vector<engine::Ref<engine::Node>>& targerObjs,
                            const TweenAnimation::Done& OnTweenComplete, const StageCallback& OnTweenStageComplete,
                            bool isAutoKill);

  /// The asset "TweenAnimation/<fileName>", or nothing after an error line.
  static std::shared_ptr<Game::TweenAnimation::TweenAnimationData> LoadTweenPathObjectData(std::string_view fileName);
  /// A window record on `target` from a stored one. The reference elements and the list fields stay empty.
  static std::shared_ptr<TweenUIAnimationInfo> SetTweenRecordData(const Game::TweenAnimation::TweenAnimationInfo& info,
                                                                  const engine::Ref<engine::Node>& target);

 protected:
  void OnCreate() override;

 private:
  template <class TargetAt>
  void Play(std::string_view fileName, TargetAt targetAt, const TweenAnimation::Done& OnTweenComplete,
            const StageCallback& OnTweenStageComplete, bool isAutoKill);

  engine::Ref<TweenAnimation> tweenAnimation_;
  TweenAnimation::Records lastRecords_;
};

}  // namespace UI::TweenAnim
