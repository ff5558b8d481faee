#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/world/node.h"

namespace Aquarium::Fish {
class AFish;
}

namespace Aquarium {

class FishTank;
class FishTankBound;

/// A snapshot of the tank's fish. Readers share it until the list changes; one that is held outlives the change, so a
/// loop over it survives fish that are added or removed by what it calls.
using FishArray = std::shared_ptr<const std::vector<engine::Ref<Fish::AFish>>>;

/// The list of fish in the tank. The fish hang under its node, and their local positions are tank space.
class FishManager : public engine::Component {
 public:
  std::string _Name;
  /// Logs whenever a removal leaves an empty list or snapshot.
  bool _UseDebugForRefresh = false;

  const std::string& Name() const { return _Name; }

  /// The snapshot, copied from the list only after a change. The flag changes nothing.
  FishArray GetFishies(bool forceNotUseDebug = false);
  /// Every fish under the node, inactive ones too, collected afresh.
  std::vector<engine::Ref<Fish::AFish>> GetFishiesIncludeInactive() const;
  int GetFishiesCount() const { return static_cast<int>(_FishList.size()); }
  /// Of several with the id, the one added last; none for an id that no fish has.
  engine::Ref<Fish::AFish> GetFish(int id) const;
  /// The first fish whose node has that name.
  engine::Ref<Fish::AFish> GetFish(const std::string& name) const;

  /// Takes the fish from any tank it is in, hangs it here at unit scale and, with randomPos, puts it at a random
  /// point of the tank's bound.
  void AddFish(Fish::AFish& fish, bool randomPos);
  /// The same, then moves its body point to `position` in world space.
  void AddFish(Fish::AFish& fish, engine::Vector3 position);
  /// Adds it at random, then moves it just past the left or the right edge of what `camera` sees.
  void AddFishOutOfCamera(Fish::AFish& fish, engine::Camera& camera);
  /// Only takes it off the list; the fish stays where it is.
  void RemoveFish(const Fish::AFish& fish);
  /// Takes it off the list and off this node; destroying it is its owner's business.
  void RemoveFish(int id);
  /// Destroys every fish.
  void Clear();
  /// Walks the fish from the last found to the first, inactive ones included.
  void SetActiveFishies(bool active);
  void RefreshFishies(bool /*forceNotUseDebug*/) {}

  /// A random point of tank space inside `bound`, in which a floating fish keeps to its height band.
  engine::Vector3 GetFishRandomPos(const Fish::AFish& fish, const FishTankBound& bound) const;

 private:
  void MarkChanged() { _isDirtFishList = true; }
  void LogEmptyAfterRemoval() const;

  engine::Ref<FishTank> _FishTank;
  std::vector<engine::Ref<Fish::AFish>> _FishList;
  FishArray _Fishies;
  bool _isDirtFishList = true;
};

}  // namespace Aquarium
