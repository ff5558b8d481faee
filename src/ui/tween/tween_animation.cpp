/*
 * Builds tweens from designers' records and plays them for a window's open, close and control
 * animations. A build makes paused tweens for the matching records, turns their start times into
 * delays and files them in a table; Play then puts on the start states and sets the tweens going.
 * The passes must keep this order, because relative moves read the object's position while
 * building. A later build kills and replaces entries under the same index or key, and the Stop
 * methods kill what a table holds. Completion hangs on a separate timer sequence.
 */
#include "ui/tween/tween_animation.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/date_time.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/numbers.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/canvas/canvas_group.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/text/text.h"
#include "ui/tween/tween_tools.h"

namespace UI::TweenAnim {
namespace {

using namespace engine;
namespace tw = engine::tween;
using com::game::TweenTool::ColorOf;
using com::game::TweenTool::GroupAlphaOf;

/// What the still untyped part of a text shows, by scramble mode.
std::string ScrambleCharacters(const TweenRecordFields& record) {
  constexpr std::string_view kUpper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ", kLower = "abcdefghijklmnopqrstuvwxyz",
                             kDigits = "0123456789";
  // Mode 0 and unknown numbers give no characters at all.
  switch (record.scrambleMode) {
    case 1: return fmt::format("{}{}{}", kUpper, kLower, kDigits);
    case 2: return std::string(kUpper);
    case 3: return std::string(kLower);
    case 4: return std::string(kDigits);
    case 5: return record.customScramble;
    default: return {};
  }
}

// Null for a record without an object as well as for an object without a rectangle, so callers
// test one result.
Ref<UiRect> RectOf(const TweenRecordFields& record) {
  return record.targetObject ? record.targetObject->rect() : nullptr;
}

/// The text or image that the record names, if the object has it.
Ref<Graphic> GraphicOf(const TweenRecordFields& record) {
  if (!record.targetObject) return nullptr;
  if (record.targetType == TweenComponentType::Text) return record.targetObject->GetComponent<engine::Text>();
  if (record.targetType == TweenComponentType::Image) return record.targetObject->GetComponent<Image>();
  return nullptr;
}

// The getter and setter refer to `rect` itself, so the property is usable only while the rectangle
// exists.
tw::Property AnchoredPosition3D(UiRect& rect) {
  return tw::PropertyOf(
      rect, [&rect] { return rect.anchoredPosition3D(); },
      [&rect](Vector3 position) { rect.SetAnchoredPosition3D(position); });
}

/// The property that a punch or a shake moves, and the amount in its own units.
std::optional<std::pair<tw::Property, Vector3>> Jolted(const TweenRecordFields& record) {
  // Dereferenced without a test, because CreateRecordTween has already turned away records without
  // an object.
  Node& node = *record.targetObject;
  Transform& transform = node.transform();
  switch (record.transformType) {
    case TransformType::Position:
      if (record.targetType == TweenComponentType::SceneNode) {
        return std::pair{tw::LocalPosition(transform), record.endVect3};
      }
      if (record.targetType == TweenComponentType::LayoutRect && node.rect()) {
        // A layout rectangle is jolted in two dimensions, so z is dropped: (10, 5, 3) becomes (10,
        // 5, 0).
        return std::pair{tw::AnchoredPosition(*node.rect()), Vector3{record.endVect3.x, record.endVect3.y, 0}};
      }
      return std::nullopt;
    case TransformType::Rotation: return std::pair{tw::LocalEulerAngles(transform), record.endVect3};
    case TransformType::Scale: return std::pair{tw::LocalScale(transform), record.endVect3};
  }
  return std::nullopt;
}

// Picks property and end value by kind, and gives null when the object lacks what the kind needs.
// The record's start values do not go in here; ApplyStartState puts them on. `targetObject` must
// be set, since Fade and Text use it directly.
Tween* MakeTween(const TweenRecordFields& record, const MaybeText& endText) {
  const Ref<UiRect> rect = RectOf(record);
  const float duration = record.duration;
  switch (record.animType) {
    case TweenAnimationType::Move: {
      if (!rect) return nullptr;
      // The end is worked out now, from the object's place at build time. With TargetByMove it
      // would land elsewhere if the start state had already shifted the object.
      return &tw::To(AnchoredPosition3D(*rect), GetMovePos(record).end, duration).SetSnapping(record.isSnapping);
    }
    case TweenAnimationType::Rotate:
      if (!rect) return nullptr;
      return &tw::Rotate(*rect, record.endVect3, duration, static_cast<tw::RotateMode>(record.rotateMode));
    case TweenAnimationType::Scale:
      if (!rect) return nullptr;
      return &tw::Scale(*rect, record.endVect3, duration);
    case TweenAnimationType::Color: {
      const Ref<Graphic> graphic = GraphicOf(record);
      return graphic ? &tw::To(ColorOf(*graphic), record.targetEndColor, duration) : nullptr;
    }
    case TweenAnimationType::Fade: {
      if (record.targetType == TweenComponentType::AlphaGroup) {
        CanvasGroup& group = record.targetObject->GetOrAddComponent<CanvasGroup>();
        return &tw::To(GroupAlphaOf(group), record.endAlphaValue, duration);
      }
      const Ref<Graphic> graphic = GraphicOf(record);
      // Axis 3 is alpha, so the fade leaves red, green and blue free for a Color tween on the same
      // graphic.
      return graphic ? &tw::To(tw::Axis(ColorOf(*graphic), 3), record.endAlphaValue, duration) : nullptr;
    }
    case TweenAnimationType::Text: {
      const Ref<engine::Text> text = record.targetObject->GetComponent<engine::Text>();
      if (!text) return nullptr;
      engine::Text& shown = *text;
      return &tw::TypeText(
          shown, [&shown] { return shown.text(); }, [&shown](std::string typed) { shown.SetText(std::move(typed)); },
          endText.value_or(record.endTextDesc), duration,
          {.richText = record.openRichText, .scramble = ScrambleCharacters(record)});
    }
    case TweenAnimationType::UIWidthHeight:
      if (!rect) return nullptr;
      return &tw::To(tw::SizeDelta(*rect), record.endWandH, duration).SetSnapping(false);
    case TweenAnimationType::Punch:
    case TweenAnimationType::Shake: {
      auto jolted = Jolted(record);
      if (!jolted) return nullptr;
      const bool position = record.transformType == TransformType::Position;
      Tween& tween =
          record.animType == TweenAnimationType::Punch
              ? tw::Punch(jolted->first, jolted->second, duration, record.punchVibrateValue, record.elasticityValue)
              : tw::Shake(jolted->first, jolted->second, duration, record.shakeVibrateValue, record.randomness, true);
      // Snapping is passed on for positions alone; for rotation and scale the record's flag is
      // ignored.
      return &tween.SetSnapping(position && record.isSnapping);
    }
    case TweenAnimationType::None: break;
  }
  return nullptr;
}

/// The records that a play of `type` builds from.
bool Playable(const TweenUIAnimationInfo* record, WindowType type) {
  // The pointer is tested before its fields, and the object before its active flag. A record that
  // passes has an object, which ExpandList relies on.
  return record && record->animType != TweenAnimationType::None && record->windowType == type && record->targetObject &&
         record->targetObject->activeSelf();
}

// The entries stay in the table after the kill. Null tweens, stored for records whose kind did not
// fit their object, are passed over.
template <class T>
void KillAll(const std::map<int, T>& table) {
  for (const auto& [key, entry] : table) {
    if (entry.tween) entry.tween->Kill(false);
  }
}

}  // namespace

Vector2 AnchoredPositionIn(const UiRect& from, const UiRect& to) {
  const Vector3 world = from.position();
  const Ref<Node> parent = to.node().parent();
  const Vector3 local = parent ? parent->transform().InverseTransformPoint(world) : world;
  // What lies between a rectangle's local position and its anchored position: the point its anchors make.
  const Vector2 anchorPoint = to.localPosition().xy() - to.anchoredPosition();
  // With `to` at local (100, 50) and anchored (20, 10), the anchors make (80, 40), so a point at
  // local (30, 40) becomes (-50, 0).
  return local.xy() - anchorPoint;
}

MovePos GetMovePos(const TweenRecordFields& record) {
  switch (record.targetMoveType) {
    case TargetMoveType::TargetByTransform: {
      const Ref<UiRect> from = record.fromTarget ? record.fromTarget->rect() : nullptr;
      const Ref<UiRect> to = record.toTarget ? record.toTarget->rect() : nullptr;
      // A stored record has no reference elements: its object then stays where it is.
      const Ref<UiRect> own = RectOf(record);
      const Vector3 still = own ? Vector3::From(own->anchoredPosition()) : Vector3();
      if (!from) return {still, still};
      const Vector3 start = Vector3::From(from->anchoredPosition());
      return {start, to ? Vector3::From(AnchoredPositionIn(*from, *to)) : start};
    }
    case TargetMoveType::TargetByVector3: return {record.startVect3, record.endVect3};
    case TargetMoveType::TargetByMove: break;
  }
  const Ref<UiRect> rect = RectOf(record);
  // Both offsets count from the object's present anchored position, while z is taken as written.
  // At (100, 50), offsets (-200, 0, 0) and (0, 0, 0) give a move from (-100, 50, 0) to (100, 50,
  // 0). The result changes once the object has moved.
  const Vector2 at = rect ? rect->anchoredPosition() : Vector2();
  return {{at.x + record.startVect3.x, at.y + record.startVect3.y, record.startVect3.z},
          {at.x + record.endVect3.x, at.y + record.endVect3.y, record.endVect3.z}};
}

Ref<Tween> CreateRecordTween(const TweenRecordFields& record, bool isAutoKill, const StageCallback& stage,
                             const MaybeText& endText) {
  Tween* tween = record.targetObject ? MakeTween(record, endText) : nullptr;
  if (!tween) return nullptr;
  if (record.isOpenAnimCurve) {
    tween->SetEase(record.animationCurve);
  } else {
    tween->SetEase(record.animaEase);
  }
  tween->SetTarget(record.targetObject);
  tween->SetLoops(record.loopsNum, static_cast<LoopType>(record.animationLoopType));
  // The numbers are copied into the callback, since a control record is a local copy that is gone
  // before its tween completes. The callback reports the record's own sub index, not the running
  // key that StoreControl assigns.
  tween->OnComplete([stage, type = record.windowType, index = record.animIndex, sub = record.animSubIndex] {
    stage(type, index, sub);
  });
  // Paused, so that nothing moves before Play has put on the start states.
  return &tween->SetAutoKill(isAutoKill).Pause();
}

void ApplyStartState(const TweenRecordFields& record, const MaybeText& startText) {
  if (!record.targetObject) return;
  Node& node = *record.targetObject;
  const Ref<UiRect> rect = node.rect();
  switch (record.animType) {
    case TweenAnimationType::Move:
      if (rect) rect->SetAnchoredPosition(GetMovePos(record).start.xy());
      break;
    case TweenAnimationType::Rotate: node.transform().SetLocalEulerAngles(record.startVect3); break;
    case TweenAnimationType::Scale: node.transform().SetLocalScale(record.startVect3); break;
    case TweenAnimationType::Color:
      if (const Ref<Graphic> graphic = GraphicOf(record)) graphic->SetColor(record.targetStartColor);
      break;
    case TweenAnimationType::Fade:
      if (record.targetType == TweenComponentType::AlphaGroup) {
        node.GetOrAddComponent<CanvasGroup>().alpha = record.startAlphaValue;
      } else if (const Ref<Graphic> graphic = GraphicOf(record)) {
        // Alpha alone changes; the graphic keeps its present colour.
        graphic->SetColor(graphic->color().WithAlpha(record.startAlphaValue));
      }
      break;
    case TweenAnimationType::Text:
      if (const Ref<engine::Text> text = node.GetComponent<engine::Text>()) {
        text->SetText(startText.value_or(record.startTextDesc));
      }
      break;
    case TweenAnimationType::UIWidthHeight:
      if (rect) rect->SetSizeDelta(record.startWandH);
      break;
    // Punch, Shake and None have no start state.
    default: break;
  }
}

void TweenAnimation::PlayOpenWindowAnim(const Done& OnTweenComplete, const StageCallback& OnTweenStageComplete,
                                        bool isAutoKill) {
  const Built built =
      BuildWindow(tweenAnimationInfos, WindowType::OpenWindow, isAutoKill, OnTweenStageComplete, openWindowTweenDic);
  Play(built, isAutoKill, OnTweenComplete, &openWindowTweenDic, std::nullopt);
}

void TweenAnimation::PlayCloseWindowAnim(const Done& OnTweenComplete, const StageCallback& OnTweenStageComplete,
                                         bool isAutoKill) {
  const Built built =
      BuildWindow(tweenAnimationInfos, WindowType::CloseWindow, isAutoKill, OnTweenStageComplete, closeWindowTweenDic);
  Play(built, isAutoKill, OnTweenComplete, &closeWindowTweenDic, std::nullopt);
}

// Plays records handed in by the caller, but files them in the open table. This method and
// PlayOpenWindowAnim therefore replace each other's tweens index by index, and StopOpenWindowAnim
// stops both.
void TweenAnimation::PlayWindowAnimByAssesData(const Records& tweenInfos, const Done& OnTweenComplete,
                                               const StageCallback& OnTweenStageComplete, bool isAutoKill) {
  const Built built =
      BuildWindow(tweenInfos, WindowType::OpenWindow, isAutoKill, OnTweenStageComplete, openWindowTweenDic);
  Play(built, isAutoKill, OnTweenComplete, &openWindowTweenDic, std::nullopt);
}

void TweenAnimation::PlayControllWindowAnim(int animID, const Done& OnTweenComplete,
                                            const StageCallback& OnTweenStageComplete, bool isAutoKill,
                                            const MaybeText& starText, const MaybeText& endText) {
  // The build comes before the lookup, because StoreControl creates the table for `animID` on
  // first use. When this build stores nothing but an earlier one did, the lookup succeeds and only
  // the completion timer runs.
  const Built built = BuildControl(animID, isAutoKill, OnTweenStageComplete, endText);
  const auto found = controllWindowTweenDic.find(animID);
  if (found == controllWindowTweenDic.end()) {
    throw KeyNotFoundError(fmt::format("TweenAnimation has no control animation {}", animID));
  }
  Play(built, isAutoKill, OnTweenComplete, &found->second, starText);
}

void TweenAnimation::StopOpenWindowAnim(const Done&, bool) { Stop(openWindowTweenDic); }

void TweenAnimation::StopCloseWindowAnim(const Done&, bool) { Stop(closeWindowTweenDic); }

void TweenAnimation::StopControllWindowAnim(int animID, const Done&, bool) {
  // An `animID` without a table is ignored here, while PlayControllWindowAnim throws for it.
  if (const auto found = controllWindowTweenDic.find(animID); found != controllWindowTweenDic.end()) {
    Stop(found->second);
  }
}

void TweenAnimation::OnCompleteFunc() const { LogError("   OnCompleteFunc  " + DateTime::Now().ToText()); }

// Numbers the playable records 1, 2, 3 in array order and sets `end` to the latest delay plus
// duration, without counting loops. Records of 0.5 + 1 and 0 + 2 seconds give an end of 2. A
// record without a tween still takes an index and time.
TweenAnimation::Built TweenAnimation::BuildWindow(const Records& records, WindowType type, bool isAutoKill,
                                                  const StageCallback& stage, Table& table) {
  Built built;
  int index = 0;
  for (const Record& record : records) {
    if (!Playable(record.get(), type)) continue;
    const Ref<Tween> tween = CreateRecordTween(*record, isAutoKill, stage, std::nullopt);
    built.end = std::max(built.end, record->delay + record->duration);
    ++index;
    if (tween) tween->SetDelay(record->delay);
    // Killed before its entry is overwritten, since Stop reaches tweens through the table alone.
    // Left running, the old tween would compete with the new one.
    if (const auto old = table.find(index); old != table.end() && old->second.tween) old->second.tween->Kill(false);
    table.insert_or_assign(index, Entry{record, tween});
    built.keys.push_back(index);
  }
  return built;
}

// Start times come from the ends of the stages met so far. If stage 0 has delay 0.5 and duration
// 1, it ends at 1.5, and a stage 1 record with delay 0.2 begins at 1.7. A stage whose predecessor
// has not been met yet begins at 0, so the array order matters.
TweenAnimation::Built TweenAnimation::BuildControl(int animID, bool isAutoKill, const StageCallback& stage,
                                                   const MaybeText& endText) {
  Built built;
  std::map<int, float> stageEnds;
  // -1 means that no key has been given yet.
  int key = -1;
  // Copied, since a stage callback may replace the array while this runs.
  const Records records = tweenAnimationInfos;
  for (const Record& record : records) {
    if (!Playable(record.get(), WindowType::ControllWindow) || record->animIndex != animID) continue;
    const int stageNumber = record->animSubIndex;
    // Wrapping, because subtracting 1 from the smallest int would be undefined behaviour.
    const auto before = stageEnds.find(WrappingSubtract(stageNumber, 1));
    const float begin = before == stageEnds.end() ? 0 : before->second;
    float end = begin;
    if (record->isOpenListItem) {
      ExpandList(*record, animID, isAutoKill, stage, endText, key, end, built);
    } else {
      const TweenUIAnimationInfo copy = *record;
      // The first plain record lends its sub index as the first key and the next ones count on:
      // sub indices 3, 3, 5 get keys 3, 4, 5. After a list that took keys 0 to 2, the next record
      // gets 3.
      key = key == -1 ? copy.animSubIndex : WrappingAdd(key, 1);
      // Play sets the tweens going together, so the stage's begin has to be part of the delay.
      StoreControl(animID, key, copy, CreateRecordTween(copy, isAutoKill, stage, endText), begin + copy.delay);
      built.keys.push_back(key);
      end = begin + copy.delay + copy.duration;
    }
    const auto known = stageEnds.find(stageNumber);
    // A stage keeps its longest end, so that a shorter record listed later does not pull the next
    // stage forward.
    if (known == stageEnds.end() || known->second < end) {
      stageEnds[stageNumber] = end;
      built.end = end;
    }
  }
  return built;
}

void TweenAnimation::ExpandList(const TweenRecordFields& record, int animID, bool isAutoKill,
                                const StageCallback& stage, const MaybeText& endText, int& key, float& start,
                                Built& built) {
  const Ref<Node> container = record.targetObject->FindChild(record.itemPath);
  // Without a container, `key` and `start` stay as they were and the record takes no time.
  if (!container) return;
  const int children = container->childCount();
  std::vector<int> numbers;
  if (record.isMinToMax) {
    // The same bound as min(listShowCount + 1, children), without the sum that overflows.
    const int bound = std::min(record.listShowCount, children - 1) + 1;
    for (int number = 1; number < bound; ++number) numbers.push_back(number);
  } else {
    // With 8 children and a `listShowCount` of 3 the order is 3, 2, 1 here and 1, 2, 3 above. A
    // count of zero or less, or an empty container, gives no numbers.
    for (int number = std::min(record.listShowCount, children); number >= 1; --number) numbers.push_back(number);
  }
  bool first = true;
  for (const int number : numbers) {
    // With `listItemName` Cell, number 3 and `itemChildPath` Icon the path is Cell_3/Icon, so the
    // tween acts on a part of the item.
    const std::string path = record.isOpenFindChildPath
                                 ? fmt::format("{}_{}/{}", record.listItemName, number, record.itemChildPath)
                                 : fmt::format("{}_{}", record.listItemName, number);
    // An item that the container lacks takes neither a key nor time.
    const Ref<Node> item = container->FindChild(path);
    if (!item) continue;
    TweenUIAnimationInfo copy;
    // Assigns the record fields and leaves the engine::Object part alone. Aimed at the item, the
    // copy makes relative moves count from that item's own place.
    static_cast<TweenRecordFields&>(copy) = record;
    copy.targetObject = item;
    const Ref<Tween> tween = CreateRecordTween(copy, isAutoKill, stage, endText);
    key = WrappingAdd(key, 1);
    // One after another: with delay 0.5, `listDelayTime` 0.1 and duration 1, three items start
    // 0.6, 1.7 and 2.8 after the stage's begin, and the stage ends at 3.8.
    if (record.listAnimationMode == ListAnimationMode::PlayNextAtFinishLast) {
      if (first) start += record.delay;
      start += record.listDelayTime;
      StoreControl(animID, key, copy, tween, start);
      start += record.duration;
    } else {
      // The duration is not added between items, so with the same numbers they start at 0.5, 0.6
      // and 0.7.
      start += first ? record.delay : record.listDelayTime;
      StoreControl(animID, key, copy, tween, start);
    }
    built.keys.push_back(key);
    first = false;
  }
  // `first` is still true when no item was found; the stage then gains no time.
  if (!first && record.listAnimationMode == ListAnimationMode::PlayTogether) start += record.delay + record.duration;
}

// Files a copy of the record, so that writing the key into `animSubIndex` leaves the caller's
// record as it was.
void TweenAnimation::StoreControl(int animID, int key, const TweenRecordFields& record, Ref<Tween> tween, float delay) {
  if (tween) tween->SetDelay(delay);
  auto stored = std::make_shared<TweenUIAnimationInfo>();
  static_cast<TweenRecordFields&>(*stored) = record;
  stored->animSubIndex = key;
  Table& table = controllWindowTweenDic[animID];
  if (const auto old = table.find(key); old != table.end() && old->second.tween) old->second.tween->Kill(false);
  table.insert_or_assign(key, Entry{std::move(stored), std::move(tween)});
}

void TweenAnimation::Play(const Built& built, bool isAutoKill, const Done& done, const Table* table,
                          const MaybeText& startText) {
  // With an empty table completion is reported at once, inside the caller's own call. Otherwise it
  // comes from the timer, even when this build stored nothing.
  if (!table || table->empty()) {
    done();
    return;
  }
  Sequence& timer = tw::NewSequence();
  timer.InsertCallback(built.end, done);
  timer.SetAutoKill(isAutoKill).Play();
  // Only what this build stored: older entries belong to other objects, or to none.
  for (const int key : built.keys) {
    const auto found = table->find(key);
    if (found == table->end()) continue;
    // Copied, so that the record stays alive should its entry be replaced while it is in use.
    const auto [record, tween] = found->second;
    // Put on before the tween plays, so the object shows its start state through the whole delay.
    if (record && record->isInitStatus) ApplyStartState(*record, startText);
    if (tween) tween->Play();
  }
}

void TweenAnimation::Stop(const Table& table) { KillAll(table); }

}  // namespace UI::TweenAnim
