/*
 * Turns screen positions into touches on the Input state and steps the current world once after
 * each, so that every touch or lift is handled before the next is fed. Tap and Drag are built from
 * TouchAt and Lift.
 */
#include "support/gestures.h"

#include "engine/input/input.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/world/world.h"

namespace testing_support {

using namespace engine;

namespace {

void StepFrame() { World::Current().Step(1.f / 30); }

}  // namespace

Vector2 ScreenCenter(const Node& widget) {
  const Vector3 center = widget.transform().TransformPoint(Vector3::From(widget.rect()->rect().center()));
  return WorldToScreen(center, widget.GetComponentInParent<Canvas>()->eventCamera());
}

void TouchAt(Vector2 position, int finger) {
  State<Input>().FeedTouch(finger, position);
  StepFrame();
}

void Lift(int finger) {
  State<Input>().FeedLift(finger);
  StepFrame();
}

void Tap(Vector2 position) {
  TouchAt(position);
  Lift();
}

void Drag(Vector2 from, Vector2 to, int frames) {
  // Both ends are included, so 5 frames give 6 touches, at 0, 0.2, 0.4, 0.6, 0.8 and 1 of the way.
  // `frames` must be at least 1, as it is the divisor.
  for (int step = 0; step <= frames; ++step)
    TouchAt(Lerp(from, to, static_cast<float>(step) / static_cast<float>(frames)));
  Lift();
}

}  // namespace testing_support
