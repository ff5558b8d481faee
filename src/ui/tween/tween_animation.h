#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/text.h"
#include "engine/tween/tween.h"
#include "engine/world/component.h"
#include "ui/tween/tween_anim_records.h"

namespace UI::TweenAnim {

/// Where a record's move starts and ends, as anchored positions.
struct MovePos {
  engine::Vector3 start, end;
};
MovePos GetMovePos(const TweenRecordFields& record);

/// The anchored position that an element anchored like `to` needs for its pivot to lie on that of `from`.
engine::Vector2 AnchoredPositionIn(const engine::UiRect& from, const engine::UiRect& to);

/// A record's tween, paused, with its ease, loops, target and stage callback. None when the record's kind does not
/// fit its object.
using StageCallback = engine::Callback<void(WindowType, int, int)>;
engine::Ref<engine::Tween> CreateRecordTween(const TweenRecordFields& record, bool isAutoKill,
                                             const StageCallback& stage, const engine::MaybeText& endText);
/// Puts the record's start state on its object.
void ApplyStartState(const TweenRecordFields& record, const engine::MaybeText& startText);

/// Plays a window's open, close and control animations from the records that designers put on it.
///
/// Control animations run in stages: a record starts when the stage before its own has ended, as far as the records
/// before it in the array tell. A list record animates the items of a container one after another, or overlapping.
/// The completion callback runs when the animation's end time has passed, even when it was stopped meanwhile.
class TweenAnimation : public engine::Component {
 public:
  using Record = std::shared_ptr<TweenUIAnimationInfo>;
  using Records = std::vector<Record>;
  using Done = engine::Callback<void()>;

  struct Entry {
    Record record;
    engine::Ref<engine::Tween> tween;
  };
  /// By running index, or by running key.
  using Table = std::map<int, Entry>;

  Records tweenAnimationInfos;

  Table openWindowTweenDic;
  Table closeWindowTweenDic;
  std::map<int, Table> controllWindowTweenDic;

  void PlayOpenWindowAnim(const Done& OnTweenComplete, const StageCallback& OnTweenStageComplete, bool isAutoKill);
  void PlayCloseWindowAnim(const Done& OnTweenComplete, const StageCallback& OnTweenStageComplete, bool isAutoKill);
  /// Throws a KeyNotFoundError when nothing was ever stored under `animID`.
  void PlayControllWindowAnim(int animID, const Done& OnTweenComplete, const StageCallback& OnTweenStageComplete,
                              bool isAutoKill, const engine::MaybeText& starText, const engine::MaybeText& endText);
  void PlayWindowAnimByAssesData(const Records& tweenInfos, const Done& OnTweenComplete,
                                 const StageCallback& OnTweenStageComplete, bool isAutoKill);

  // They stop the tweens where they are. The arguments are not used.
  void StopOpenWindowAnim(const Done& OnTweenComplete, bool isAutoKill);
  void StopCloseWindowAnim(const Done& OnTweenComplete, bool isAutoKill);
  void StopControllWindowAnim(int animID, const Done& OnTweenComplete, bool isAutoKill);

  void OnCompleteFunc() const;

 private:
  /// What one build stored: the end time, and the indices or keys it filled.
  struct Built {
    float end = 0;
    std::vector<int> keys;
  };

  Built BuildWindow(const Records& records, WindowType type, bool isAutoKill, const StageCallback& stage, Table& table);
  Built BuildControl(int animID, bool isAutoKill, const StageCallback& stage, const engine::MaybeText& endText);
  /// Adds the tweens of a list record's items under the keys after `key`; `start` becomes the stage's end.
  void ExpandList(const TweenRecordFields& record, int animID, bool isAutoKill, const StageCallback& stage,
                  const engine::MaybeText& endText, int& key, float& start, Built& built);
  void StoreControl(int animID, int key, const TweenRecordFields& record, engine::Ref<engine::Tween> tween,
                    float delay);
  static void Play(const Built& built, bool isAutoKill, const Done& done, const Table* table,
                   const engine::MaybeText& startText);
  static void Stop(const Table& table);
};

}  // namespace UI::TweenAnim
