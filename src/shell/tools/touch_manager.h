#pragma once

#include "engine/core/event.h"
#include "engine/input/input.h"
#include "engine/math/shapes.h"
#include "foundation/singleton/singleton.h"

namespace GameCore::TouchExt {

struct GameTouchInfo {
  engine::TouchPhase touchPhase{};
  engine::Vector2 firstTouchPoint;
  engine::Vector2 currTouchPoint;
};

using OnLeftTouchHandleEvent = engine::Callback<>;
using OnRightTouchHandleEvent = engine::Callback<>;

/// Holds handlers for the two halves of the screen, and a lock. It never calls them.
class TouchManager : public GameBase::SingletonExt::Singleton<TouchManager> {
 public:
  void OpenTouch() { _TouchLocked = false; }
  void StopTouch() { _TouchLocked = true; }
  void AddLeftTouchHandleEvent(OnLeftTouchHandleEvent handler) { _OnLeftTouch.Add(std::move(handler)); }
  void AddRightTouchHandleEvent(OnRightTouchHandleEvent handler) { _OnRightTouch.Add(std::move(handler)); }
  /// Does nothing.
  void Update() {}

  bool _TouchLocked = false;
  engine::Rect _LeftTouchRect;
  engine::Rect _RightTouchRect;
  GameTouchInfo _LeftTouchInfo;
  GameTouchInfo _RightTouchInfo;
  engine::Event<> _OnLeftTouch;
  engine::Event<> _OnRightTouch;
};

}  // namespace GameCore::TouchExt
