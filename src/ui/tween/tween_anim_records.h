#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/resource.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/vector.h"
#include "engine/tween/ease.h"
#include "engine/world/node.h"

namespace UI::TweenAnim {

enum class TweenAnimationType { None, Move, Rotate, Scale, Color, Fade, Text, UIWidthHeight, Punch, Shake };
enum class WindowType { OpenWindow, CloseWindow, ControllWindow };
enum class TargetMoveType { TargetByTransform, TargetByVector3, TargetByMove };
enum class TransformType { Position, Rotation, Scale };
/// Which component of the target a record acts on.
enum class TweenComponentType { LayoutRect, SceneNode, AlphaGroup, Image, Text };
enum class ListAnimationMode { PlayNextAtFinishLast, PlayTogether };
enum class FadeType { AlphaGroup, ItemObject };

/// One tween of one object, as designers write it down. The settings of the tweens are stored as the numbers of
/// engine::Ease, engine::LoopType and engine::tween::RotateMode; the scramble mode is ScrambleCharacters' number.
struct TweenRecordFields {
  std::string animName;
  TweenAnimationType animType = TweenAnimationType::None;
  WindowType windowType = WindowType::OpenWindow;
  TransformType transformType = TransformType::Position;
  int rotateMode = 0;
  engine::Ref<engine::Node> targetObject;
  int animaEase = 0;
  engine::Ref<engine::Node> fromTarget;
  engine::Ref<engine::Node> toTarget;
  float duration = 0;
  float delay = 0;
  int loopsNum = 0;
  int animationLoopType = 0;
  engine::Color targetStartColor = engine::Color::White();
  engine::Color targetEndColor = engine::Color::White();
  float startAlphaValue = 0;
  float endAlphaValue = 0;
  engine::Vector3 startVect3;
  engine::Vector3 endVect3;
  engine::Vector2 startWandH;
  engine::Vector2 endWandH;
  TargetMoveType targetMoveType = TargetMoveType::TargetByTransform;
  bool isOpenAnimCurve = false;
  engine::Curve animationCurve;
  int animIndex = 0;
  int animSubIndex = 0;
  bool openRichText = false;
  int scrambleMode = 0;
  std::string startTextDesc;
  std::string endTextDesc;
  std::string customScramble;
  int punchVibrateValue = 0;
  float elasticityValue = 0;
  bool isSnapping = false;
  int shakeVibrateValue = 0;
  float randomness = 0;
  TweenComponentType targetType = TweenComponentType::LayoutRect;
  bool isOpenListItem = false;
  /// The path of the list's container below `targetObject`; stored records call it `childPath`.
  std::string itemPath;
  std::string listItemName;
  int listShowCount = 0;
  bool isMinToMax = false;
  float listDelayTime = 0;
  ListAnimationMode listAnimationMode = ListAnimationMode::PlayNextAtFinishLast;
  bool isOpenFindChildPath = false;
  std::string itemChildPath;
  bool isInitStatus = false;
  bool isFoldout = false;
};

/// A record on a window.
class TweenUIAnimationInfo : public engine::Object, public TweenRecordFields {};

}  // namespace UI::TweenAnim

namespace Game::TweenAnimation {

/// A record as a config asset stores it. Its objects are unset until it is converted for an object.
class TweenAnimationInfo : public engine::Object, public UI::TweenAnim::TweenRecordFields {};

/// The Config_Scriptable asset "TweenAnimation/<name>". Only `tweenDataList` is read.
class TweenAnimationData : public engine::Resource {
 public:
  std::string animationIdx;
  std::string tweenAnimationName;
  std::vector<std::shared_ptr<TweenAnimationInfo>> tweenDataList;
};

}  // namespace Game::TweenAnimation
