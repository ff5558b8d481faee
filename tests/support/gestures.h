#pragma once

#include "engine/math/vector.h"

namespace engine {
class Node;
}

// Gestures that go through the Input and the real event system. Each steps the world, at 30 frames a second, until it
// has been delivered. Positions are pixels from the screen's bottom left.
namespace testing_support {

/// Where the middle of a widget's rectangle is on the screen.
engine::Vector2 ScreenCenter(const engine::Node& widget);

/// Puts the finger down, or moves it.
void TouchAt(engine::Vector2 position, int finger = 0);
void Lift(int finger = 0);

void Tap(engine::Vector2 position);
inline void Tap(const engine::Node& widget) { Tap(ScreenCenter(widget)); }
/// Down at `from`, to `to` in `frames` even steps, and up.
void Drag(engine::Vector2 from, engine::Vector2 to, int frames = 5);

}  // namespace testing_support
