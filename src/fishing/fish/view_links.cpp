#include "fishing/fish/view_links.h"

#include <functional>

#include "fishing/view/fishing_object.h"

namespace Fishing::Fish::ViewLinks {

void QuietFight(FishingObject& view) {
  if (const auto& music = view.actionFight.FightBGMPlayer) music->Stop();
}

void RippleWater(FishingObject&) {}

engine::Ref<engine::Transform> FishJumpParent(FishingObject&) { return nullptr; }

}  // namespace Fishing::Fish::ViewLinks
