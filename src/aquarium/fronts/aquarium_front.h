#pragma once

#include <functional>
#include <memory>
#include <string>

#include "aquarium/tank/aquarium_manager.h"
#include "engine/render/render_texture.h"
#include "foundation/singleton/singleton_component.h"

namespace Aquarium::Fish {
class AFish;
}

namespace Aquarium {

/// What a front asks of a new fish. The index is the scripts' key for the fish, and becomes its id once its body
/// has arrived.
struct FrontFish {
  int fishIdx = 0;
  int avatarId = 0;
  float scale = 1;
  float addScale = 1;
  int templateIndex = 0;
  bool randomPos = true;
};

/// Adds the fish unless its index is taken, then loads its body, the avatar named by the id's decimal text. `place`
/// runs once the fish is in the tank, `finish` once it has its body; neither runs for a fish that is gone by then.
void AddFrontFish(AquariumManager& manager, const FrontFish& request,
                  const std::function<void(Fish::AFish&)>& place = nullptr,
                  const std::function<void(Fish::AFish&)>& finish = nullptr);
/// Loads the background picture and shows it in the current mode; a missing one shows none.
void SetFrontBackground(AquariumManager& manager, const std::string& bgName);
/// A texture of the kind that the window view and the basket draw into.
std::shared_ptr<engine::RenderTexture> MakeFrontTexture(int width, int height);
/// The camera of the manager that exists, or none.
engine::Ref<engine::Camera> AquariumCamera();

/// The base of the four fronts that the scripts use: each attaches to the aquarium's manager in its init call and
/// switches it to its own mode. A front that is not attached, or whose manager is gone, does nothing.
template <class T>
class AquariumFront : public Utils::Singleton::SingletonComponent<T> {
 public:
  engine::Ref<AquariumManager> _AquariumManager;

  bool IsAttached() const { return static_cast<bool>(_AquariumManager); }

  void ClearAllFish() {
    if (IsAttached()) _AquariumManager->ClearFishies();
  }
  void RemoveFish(int fishIdx) {
    if (IsAttached()) _AquariumManager->RemoveFish(fishIdx);
  }
  engine::Ref<engine::Camera> TankoraCamera() const { return AquariumCamera(); }

 protected:
  /// Whether there was a manager to attach to.
  bool Attach(AquariumModeType mode) {
    _AquariumManager = AquariumManager::Instance();
    if (!_AquariumManager) return false;
    _AquariumManager->SetAquariumMode(mode, nullptr);
    return true;
  }
  void AddFish(const FrontFish& request, const std::function<void(Fish::AFish&)>& place = nullptr,
               const std::function<void(Fish::AFish&)>& finish = nullptr) {
    if (IsAttached()) AddFrontFish(*_AquariumManager, request, place, finish);
  }
  void SetBG(const std::string& bgName) {
    if (IsAttached()) SetFrontBackground(*_AquariumManager, bgName);
  }
};

}  // namespace Aquarium
