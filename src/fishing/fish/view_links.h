#pragma once

#include "engine/world/transform.h"

namespace Fishing {
class FishingObject;
}

// What the hooked fish asks of the view's camera and cast display.
namespace Fishing::Fish::ViewLinks {

/// The fight music stops, and the ambience music and sounds come back to full volume.
void QuietFight(FishingObject& view);
/// The camera's water ripple, with no picture of its own.
void RippleWater(FishingObject& view);
/// The cast display's node that a jumping fish hangs from.
engine::Ref<engine::Transform> FishJumpParent(FishingObject& view);

}  // namespace Fishing::Fish::ViewLinks
