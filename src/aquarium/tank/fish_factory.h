#pragma once

#include <memory>
#include <vector>

#include "engine/world/template.h"

namespace Aquarium::Fish {
class AFish;
}

namespace Aquarium {

/// Makes fish from the templates of the aquarium. The fronts use 0 for the interactive tank and the window view, 1 for
/// the basket and 2 for the cluster.
class FishFactory : public engine::Component {
 public:
  std::vector<std::shared_ptr<engine::Template>> _FishPrefabs;

  engine::Ref<Fish::AFish> MakeFreeSwimFish(int fishId, int index, float additiveScaleWeight) {
    return MakeFish(fishId, index, additiveScaleWeight);
  }
  /// A new fish from the template at `index`; none for an index with no template. The id and the size reach the fish
  /// later, through its Init.
  engine::Ref<Fish::AFish> MakeFish(int fishId, int index, float additiveScaleWeight);
};

}  // namespace Aquarium
