#pragma once

#include "engine/input/input.h"
#include "engine/world/node.h"

namespace engine {

class Camera;

/// What a ray cast into the canvases has met.
struct UiHit {
  Ref<Node> node;
  Ref<Camera> camera;  ///< Empty on an overlay canvas.
};

/// The data of an event for the selected node, and the base of all other event data.
class UiEvent : public Object {};

/// An arrow key, for the selected node.
class AxisEvent : public UiEvent {
 public:
  Vector2 direction;
};

/// One finger or mouse button. The same object is handed to every handler from the press to the release.
class PointerEvent : public UiEvent {
 public:
  int pointerId = 0;  ///< The finger; the mouse is 0.
  MouseButton button = MouseButton::Primary;
  Vector2 position;
  Vector2 delta;
  Vector2 pressPosition;
  Vector2 scrollDelta;

  UiHit hit;       ///< What is topmost under the pointer now.
  UiHit pressHit;  ///< What was when it went down.
  Ref<Node> pressed;
  Ref<Node> dragged;  ///< The node that a drag goes to, also before it has begun.

  bool dragging = false;
  /// A handler of the potential drag clears this to have the drag begin with the first movement.
  bool useDragThreshold = true;
  int clickCount = 0;  ///< 2 for the second of two quick presses on one node, and so on.

  bool primary() const { return button == MouseButton::Primary; }
  const Ref<Camera>& pressCamera() const { return pressHit.camera; }
};

}  // namespace engine
