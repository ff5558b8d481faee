#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/world/node.h"

namespace Game::Scene {

enum class SceneObjectType {
  FishSpot = 1,
  SpawnEntity = 3,
  DisableObject,
  SpawnPlayer,
  ChangeImageCtrl,
  PreloadAssetGoPos,
  CameraTweenPath,
  PlayerWinAnim,
  SetPositionAction,
  PlaySceneAudio,
  SceneObjTouch,
  FishSpotGroup,
  CollectItem,
};

/// An authored list: it may be absent, and may have holes.
template <class T>
using RefList = std::optional<std::vector<engine::Ref<T>>>;

/// A component that describes a piece of the scene to the scripts. It checks its values when it is created; a fault is
/// one error line, and the component is handed to the scripts all the same.
class ISceneObjData : public engine::Component {
 public:
  int id = 0;  ///< Never 0 in sound data.

  int GetId() const { return id; }
  virtual SceneObjectType GetObjectType() const = 0;
  int GetObjectTypeNum() const { return static_cast<int>(GetObjectType()); }

 protected:
  /// Logs `fault` and the id.
  void Complain(std::string_view fault) const;

 private:
  void OnCreate() final;
  /// The error line for an id of 0, which ends the checks.
  virtual std::string ZeroIdFault() const = 0;
  /// Checks the other values and fills the computed ones.
  virtual void Prepare() {}
};

template <SceneObjectType kType>
class SceneObjData : public ISceneObjData {
 public:
  SceneObjectType GetObjectType() const final { return kType; }
};

/// For data that refers to nodes by their path below the scene's root.
class ISceneRootInitializer {
 public:
  virtual void SetSceneRoot(const engine::Ref<engine::Node>& root) = 0;

 protected:
  ~ISceneRootInitializer() = default;
};

}  // namespace Game::Scene
