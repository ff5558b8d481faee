#pragma once

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/callback.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/tween/sequence.h"
#include "engine/world/component.h"
#include "engine/world/ui_rect.h"
#include "ui/tween/tween_anim_records.h"

enum class AnimationType { None, ToMove, ToColor, ToScale, ToAllAlpha, ToAnchorMove, ToRota, ToAlpha };
enum class TweenTargetType { TargetByTransform, TargetByVector3, TargetByMove, LayoutRect };
enum class AnimationAddType { Normal, Loop, PingPong };

/// One tween of the older window animation. Easing and loop kind are engine::Ease and engine::LoopType numbers.
class TweenPosInfo : public engine::Object {
 public:
  std::string animName;
  AnimationType animatype = AnimationType::None;
  UI::TweenAnim::WindowType windowType = UI::TweenAnim::WindowType::OpenWindow;
  engine::Ref<engine::UiRect> targetObject;
  int AnimaEase = 0;
  engine::Ref<engine::UiRect> fromTarget;
  engine::Ref<engine::UiRect> toTarget;
  bool IsQueue = false;
  bool IsAnchoredUsePosition = false;
  float Delay = 0;
  int LoopsNum = 0;
  int AnimationLoopType = 0;
  float Duration = 0;
  engine::Color TargetEndColor = engine::Color::White();
  engine::Color TargetColor = engine::Color::White();
  float StartAlphaValue = 0;
  float EndAlphaValue = 0;
  engine::Vector3 TargetStartVect3;
  engine::Vector3 TargetEndVect3;
  /// The origin of a relative move, taken from the element the first time it plays.
  engine::Vector3 TargetInitVect3;
  engine::Vector3 targetStartScale;
  engine::Vector3 targetEndScale;
  TweenTargetType targetType = TweenTargetType::TargetByTransform;
  bool isOpenAnimCurve = false;
  engine::Curve animationCurve;
  int AnimIndex = 0;
  int AnimSubIndex = 0;
  engine::Vector3 StartRotaVect3;
  engine::Vector3 EndRotaVect3;
  AnimationAddType animationAddType = AnimationAddType::Normal;
  bool IsInitStatus = false;
  bool isFoldout = false;

  /// Whether the origin has been taken. An origin of (0, 0, 0) is a real one once taken, so this is kept apart.
  bool originTaken = false;
};

/// The older window animation: per window type one paused sequence, built from the records on each play. Queued
/// records follow each other; the others start at their delay. Control animations play their stages in order.
class TweenPosition : public engine::Component {
 public:
  using Record = std::shared_ptr<TweenPosInfo>;
  using Records = std::vector<Record>;
  using Done = engine::Callback<void()>;
  /// The insert end and the append end of a sequence being built.
  using Ends = std::tuple<float, float>;

  Records tweenPosInfos;

  /// The last sequence of each window type, as a play built it or as a script set it: an open play pauses whatever
  /// `closeWindowSeq` holds.
  engine::Ref<engine::Sequence> openWindowSeq, closeWindowSeq, windowControllSeq;
  /// By control animation and stage; the first record of a stage stays.
  std::map<int, std::map<int, Record>> tweenPosDic;

  void PlayOpenWindowAnim(const Done& OnTweenComplete, bool isAutoKill);
  void PlayCloseWindowAnim(const Done& OnTweenComplete, bool isAutoKill);
  /// Throws a KeyNotFoundError for an id other than 0 under which no record was ever registered.
  void PlayControllWindowAnim(int animID, const Done& OnTweenComplete, bool isAutoKill);
  void PlayWindowAnimByAssesData(const Records& tweenInfos, const Done& OnTweenComplete, bool isAutoKill);

  /// Adds one record to the sequence, or registers it for a control animation when `animIndex` is not 0. The
  /// scripts call it by the name of the record's kind (PlayMoveAnimForLua, PlayColorForLua, ...).
  Ends PlayForLua(const Record& tp, float insertTime, float appendTime, engine::Sequence& windowSeq, int animIndex,
                  int animSubIndex);
  Ends PlayAnchorMoveAnimForLua(const Record& tp, float insertTime, float appendTime, engine::Sequence& windowSeq);

  /// Where a move starts and ends. A relative move takes its origin on its first play.
  static std::pair<engine::Vector3, engine::Vector3> GetMovePos(TweenPosInfo& record);

 private:
  engine::Sequence& Build(UI::TweenAnim::WindowType type, const Records& records, const Done& done, int animID);
  Ends Place(const Record& tp, Ends ends, engine::Sequence& sequence, int animIndex, int animSubIndex);
  void Finish(engine::Sequence& sequence, float end, const Done& done, bool isAutoKill) const;
};
