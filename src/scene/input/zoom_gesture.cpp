/*
 * Measures the distance between two fingers each frame and reports its change, scaled, to the
 * callback.
 */
#include "scene/input/zoom_gesture.h"

#include <algorithm>

#include "engine/core/context.h"
#include "engine/input/input.h"

namespace Gestures {

using namespace engine;

void ZoomGesture::OnUpdate() {
  const auto touches = State<Input>().touches();
  if (touches.size() == 2) {
    const float span = Distance(touches[0].position, touches[1].position);
    // Stores the new span and yields the old one: from 200 to 260 pixels the growth is 60,
    // reported as 0.6 at a ratio of 0.01.
    const float growth = span - std::exchange(lastSpan, span);
    // In the frame where the second finger lands, lastSpan is left from an earlier pinch, so the
    // growth is not reported.
    if (touches[1].phase != TouchPhase::Began) onPinch(growth * perPixelScaleRatio);
  } else if (touches.size() == 3 && std::ranges::count(touches, TouchPhase::Ended, &Touch::phase) == 1) {
    // The two that stay go on without a jump.
    const auto lifted = std::ranges::find(touches, TouchPhase::Ended, &Touch::phase) - touches.begin();
    // If index 1 lifts, these are indices 2 and 0.
    lastSpan = Distance(touches[(lifted + 1) % 3].position, touches[(lifted + 2) % 3].position);
  }
}

}  // namespace Gestures
