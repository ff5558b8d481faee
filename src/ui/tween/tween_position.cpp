/*
 * Lays the records of a window's open, close or control animation out on one sequence and plays
 * it. Build filters the records, and Place queues them, inserts them at their own delay or, for a
 * nonzero animation number, files them in `tweenPosDic`, from which Build appends them by sub
 * index. Two running ends, for queued and inserted records, pass from call to call, and the later
 * one sets when the completion callback runs. GetMovePos keeps a relative move's origin in the
 * record, so replays share it.
 */
#include "ui/tween/tween_position.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/graphics/graphic.h"
#include "engine/world/node.h"
#include "ui/tween/tween_tools.h"

using namespace engine;
using UI::TweenAnim::WindowType;
namespace tw = engine::tween;
using com::game::TweenTool::ColorOf;
using com::game::TweenTool::GroupAlphaOf;

namespace {

/// A value tween that puts `start` on the property whenever it begins, whatever the property held.
Tween& FromTo(tw::Property property, Vector4 start, Vector4 end, float duration, bool initNow) {
  // Shows the start while the sequence is still being built; otherwise the property keeps its
  // value until the tween begins.
  if (initNow) property.set(start);
  tw::Property reset = property;
  // The getter writes before it answers: reading the property puts `start` on it and returns that
  // as the value to tween from.
  reset.get = [set = property.set, start] {
    set(start);
    return start;
  };
  return tw::ToFloats(std::move(reset), end, duration);
}

template <class T>
Tween& FromTo(tw::Property property, T start, T end, float duration, bool initNow) {
  // The widened values fit the Vector4 overload above exactly, so this does not call itself.
  return FromTo(std::move(property), tw::Widen(start), tw::Widen(end), duration, initNow);
}

tw::Property EulerAnglesOf(Transform& transform) {
  return tw::PropertyOf(
      transform, [&transform] { return transform.localEulerAngles(); },
      [&transform](Vector3 angles) { transform.SetLocalEulerAngles(angles); });
}

/// The record's tween, or none when its element lacks what it animates.
Tween* CreateTween(TweenPosInfo& record, std::pair<Vector3, Vector3> move) {
  // `move` is read for ToMove alone; the other kinds ignore it.
  if (!record.targetObject) return nullptr;
  UiRect& rect = *record.targetObject;
  const bool init = record.IsInitStatus;
  const float duration = record.Duration;
  const auto graphic = [&rect] { return rect.node().GetComponent<Graphic>(); };
  Tween* tween = nullptr;
  switch (record.animatype) {
    case AnimationType::ToMove:
      tween = record.IsAnchoredUsePosition
                  ? &FromTo(tw::AnchoredPosition(rect), move.first.xy(), move.second.xy(), duration, init)
                  : &FromTo(tw::Position(rect), move.first, move.second, duration, init);
      break;
    case AnimationType::ToAnchorMove:
      tween = record.IsAnchoredUsePosition ? &FromTo(tw::AnchoredPosition(rect), Vector2(), Vector2(), duration, init)
                                           : &FromTo(tw::Position(rect), Vector3(), Vector3(), duration, init);
      break;
    case AnimationType::ToScale:
      tween = &FromTo(tw::LocalScale(rect), record.targetStartScale, record.targetEndScale, duration, init);
      break;
    case AnimationType::ToRota:
      tween = &FromTo(EulerAnglesOf(rect), record.StartRotaVect3, record.EndRotaVect3, duration, init);
      break;
    case AnimationType::ToColor:
      if (const Ref<Graphic> shown = graphic()) {
        tween = &FromTo(ColorOf(*shown), record.TargetColor, record.TargetEndColor, duration, init);
      }
      break;
    case AnimationType::ToAlpha:
      if (const Ref<Graphic> shown = graphic()) {
        // Both ends take red, green and blue from the colour at build time. The tween writes whole
        // colours, so a colour change made while it runs is overwritten.
        const Color color = shown->color();
        tween = &FromTo(ColorOf(*shown), color.WithAlpha(record.StartAlphaValue), color.WithAlpha(record.EndAlphaValue),
                        duration, init);
      }
      break;
    case AnimationType::ToAllAlpha:
      tween = &FromTo(GroupAlphaOf(rect.node()), record.StartAlphaValue, record.EndAlphaValue, duration, init);
      break;
    case AnimationType::None: break;
  }
  // Null for kind None, and for the colour kinds on an element without a graphic.
  if (!tween) return nullptr;
  if (record.isOpenAnimCurve) {
    tween->SetEase(record.animationCurve);
  } else {
    tween->SetEase(record.AnimaEase);
  }
  if (record.animatype != AnimationType::ToAnchorMove) {
    tween->SetLoops(record.LoopsNum, static_cast<LoopType>(record.AnimationLoopType));
  }
  return tween;
}

bool Playable(const TweenPosInfo* record, WindowType type) {
  return record && record->animatype != AnimationType::None && record->windowType == type && record->targetObject &&
         record->targetObject->node().activeSelf();
}

}  // namespace

std::pair<Vector3, Vector3> TweenPosition::GetMovePos(TweenPosInfo& record) {
  switch (record.targetType) {
    case TweenTargetType::TargetByTransform: {
      const auto at = [&record](const Ref<UiRect>& element) {
        if (!element) return Vector3();
        return record.IsAnchoredUsePosition ? element->localPosition() : element->position();
      };
      return {at(record.fromTarget), at(record.toTarget)};
    }
    case TweenTargetType::TargetByVector3: return {record.TargetStartVect3, record.TargetEndVect3};
    default: break;
  }
  // The origin is read once and kept, so a second play does not start from where the first left
  // the element. A nonzero `TargetInitVect3` already in the record is used as it is. The flag
  // covers an origin that truly is (0, 0), which the comparison alone would read again.
  if (!record.originTaken && record.TargetInitVect3 == Vector3()) {
    const Vector2 at = record.targetObject ? record.targetObject->anchoredPosition() : Vector2();
    record.TargetInitVect3 = {at.x, at.y, 0};
  }
  record.originTaken = true;
  const Vector3 origin = record.TargetInitVect3, from = record.TargetStartVect3, by = record.TargetEndVect3;
  // The end counts from the start, not from the origin. At (100, 50), offsets (-300, 0) and (300,
  // 0) give a move from (-200, 50) to (100, 50); z is taken as written.
  const Vector3 start{origin.x + from.x, origin.y + from.y, from.z};
  return {start, {start.x + by.x, start.y + by.y, by.z}};
}

TweenPosition::Ends TweenPosition::Place(const Record& tp, Ends ends, Sequence& sequence, int animIndex,
                                         int animSubIndex) {
  if (!tp) return ends;
  TweenPosInfo& record = *tp;
  std::pair<Vector3, Vector3> move;
  if (record.animatype == AnimationType::ToMove) move = GetMovePos(record);
  if (animIndex != 0) {
    // The first record filed under a sub index stays; a later one with the same number is ignored.
    tweenPosDic[animIndex].try_emplace(animSubIndex, tp);
    return ends;
  }
  // Bound by reference, so the changes below reach the `ends` that is returned.
  auto& [insertEnd, appendEnd] = ends;
  Tween* tween = CreateTween(record, move);
  if (record.IsQueue) {
    // Queued records add up: 0.2 + 1 followed by 0 + 0.5 makes 1.7.
    appendEnd += record.Delay + record.Duration;
    if (record.Delay > 0) sequence.AppendInterval(record.Delay);
    // Without a tween the record still takes its time.
    if (tween) {
      sequence.Append(*tween);
    } else {
      sequence.AppendInterval(record.Duration);
    }
  } else {
    // Inserted records overlap, so the latest end counts: 0 + 1.5 and 1 + 2 give 3, with or
    // without a tween.
    insertEnd = std::max(insertEnd, record.Delay + record.Duration);
    if (tween) sequence.Insert(record.Delay, *tween);
  }
  return ends;
}

TweenPosition::Ends TweenPosition::PlayForLua(const Record& tp, float insertTime, float appendTime, Sequence& windowSeq,
                                              int animIndex, int animSubIndex) {
  return Place(tp, {insertTime, appendTime}, windowSeq, animIndex, animSubIndex);
}

TweenPosition::Ends TweenPosition::PlayAnchorMoveAnimForLua(const Record& tp, float insertTime, float appendTime,
                                                            Sequence& windowSeq) {
  return Place(tp, {insertTime, appendTime}, windowSeq, 0, 0);
}

Sequence& TweenPosition::Build(WindowType type, const Records& records, const Done& done, int animID) {
  Sequence& sequence = tw::NewSequence();
  (type == WindowType::OpenWindow    ? openWindowSeq
   : type == WindowType::CloseWindow ? closeWindowSeq
                                     : windowControllSeq) = sequence;
  const bool control = type == WindowType::ControllWindow;
  Ends ends{0, 0};
  // Loops over a copy, so a change to the array meanwhile cannot invalidate the iteration.
  for (const Record& record : Records(records)) {
    if (!Playable(record.get(), type)) continue;
    if (control && (record->AnimIndex != animID || record->animatype == AnimationType::ToAnchorMove)) continue;
    // Control number 0 is not filed: its records go straight onto the sequence, as those of open
    // and close do.
    ends = Place(record, ends, sequence, control ? animID : 0, record->AnimSubIndex);
  }
  auto& [insertEnd, appendEnd] = ends;
  if (control && animID != 0) {
    const auto stages = tweenPosDic.find(animID);
    // Entries filed by an earlier play or by PlayForLua count too, so a play that matches no
    // record now can still go on.
    if (stages == tweenPosDic.end()) {
      throw KeyNotFoundError(fmt::format("TweenPosition has no control animation {}", animID));
    }
    // The map gives ascending sub indices whatever the array order, so 2, 0, 1 play as 0, 1, 2.
    // They are appended one after another, and `IsQueue` is not looked at.
    for (const auto& [stage, record] : stages->second) {
      appendEnd += record->Duration + record->Delay;
      Tween* tween =
          record->animatype == AnimationType::ToAnchorMove ? nullptr : CreateTween(*record, GetMovePos(*record));
      if (record->Delay > 0) sequence.AppendInterval(record->Delay);
      if (tween) {
        sequence.Append(*tween);
      } else {
        sequence.AppendInterval(record->Duration);
      }
    }
  }
  // With 1.7 for the queue and 3 for the inserts, the callback runs at 3.
  sequence.InsertCallback(std::max(appendEnd, insertEnd), done);
  // Handed out paused, so that the caller can set auto-kill before playing it.
  sequence.Pause();
  return sequence;
}

void TweenPosition::PlayOpenWindowAnim(const Done& OnTweenComplete, bool isAutoKill) {
  PlayWindowAnimByAssesData(tweenPosInfos, OnTweenComplete, isAutoKill);
}

void TweenPosition::PlayWindowAnimByAssesData(const Records& tweenInfos, const Done& OnTweenComplete, bool isAutoKill) {
  Sequence& sequence = Build(WindowType::OpenWindow, tweenInfos, OnTweenComplete, 0);
  // Keeps a close animation that is still running from working against the opening on the same
  // elements.
  if (closeWindowSeq) closeWindowSeq->Pause();
  sequence.SetAutoKill(isAutoKill).Play();
}

void TweenPosition::PlayCloseWindowAnim(const Done& OnTweenComplete, bool isAutoKill) {
  Build(WindowType::CloseWindow, tweenPosInfos, OnTweenComplete, 0).SetAutoKill(isAutoKill).Play();
}

void TweenPosition::PlayControllWindowAnim(int animID, const Done& OnTweenComplete, bool isAutoKill) {
  Build(WindowType::ControllWindow, tweenPosInfos, OnTweenComplete, animID).SetAutoKill(isAutoKill).Play();
}
