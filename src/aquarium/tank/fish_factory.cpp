/*
 * Clones a fish template chosen by index and returns its fish component, or null.
 */
#include "aquarium/tank/fish_factory.h"

#include "aquarium/fish/a_fish.h"

namespace Aquarium {

engine::Ref<Fish::AFish> FishFactory::MakeFish(int /*fishId*/, int index, float /*additiveScaleWeight*/) {
  if (index < 0 || index >= std::ssize(_FishPrefabs) || !engine::IsAlive(_FishPrefabs[index])) return nullptr;
  engine::Node& clone = engine::Instantiate(*_FishPrefabs[index]);
  const engine::Ref<Fish::AFish> fish = clone.GetComponent<Fish::AFish>();
  // A clone without a fish component would otherwise stay behind with nobody holding it.
  if (!fish) engine::Destroy(&clone);
  return fish;
}

}  // namespace Aquarium
