/*
 * Counts the remaining time down each frame and destroys the node at zero.
 */
#include "fishing/view/fishing_fx.h"

#include "engine/world/clock.h"
#include "engine/world/node.h"

namespace Fishing {

void FishingFX::OnUpdate() {
  tick -= engine::Time().deltaTime();
  if (tick > 0) return;
  engine::Destroy(node());
}

}  // namespace Fishing
