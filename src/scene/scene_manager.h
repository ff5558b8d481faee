#pragma once

#include "engine/core/callback.h"
#include "engine/core/text.h"
#include "foundation/singleton/singleton_component.h"

class SceneObject;

namespace Core::Scene {

/// Switches between the 3D scenes, and keeps what belongs to the one that is shown.
class SceneManager : public Utils::Singleton::SingletonComponent<SceneManager> {
 public:
  using SwitchCallback = engine::Callback<void(bool success, const engine::Ref<engine::Node>& root)>;

  /// The player's own character.
  int roleCharacterId = 0;

  /// The scene last asked for: absent at first, and empty after an unload.
  const engine::MaybeText& sceneName() const { return name; }
  /// None while a switch is loading.
  const engine::Ref<SceneObject>& sceneObject() const { return current; }
  const engine::Ref<SceneObject>& GetSceneObject() const { return current; }
  engine::Ref<engine::Transform> GetSceneTransform() const;

  /// Replaces every open scene and, in a later frame, calls back with the first root that has a SceneObject, or else
  /// the last. A scene that does not load, or has no root, gives false. A switch that is overtaken by another never
  /// calls back.
  void StartSwitchScene(const std::string& sceneName, SwitchCallback callback);
  /// The scene goes in the next frame.
  void UnloadCurScene();

  // Each puts a copy of the template that the root's SceneObject names under that root.
  bool AddLogicObjectsToScene(engine::Node& sceneRoot);
  void AddCameraObstacle(engine::Node& sceneRoot);

  /// Switches the scene's water reflection by the graphics settings. The water mode has no say in it.
  void UpdateWaterMode();
  void SetWaterMode(int mode);
  int GetWaterMode() const { return _WaterMode; }
  void SetBloomMode(int mode) { _BloomMode = mode; }
  int GetBloomMode() const { return _BloomMode; }
  /// The device vibrates only while this is above 0.
  void SetVibrateMode(int mode) { _VibrateMode = mode; }
  int GetVibrateMode() const { return _VibrateMode; }

 private:
  /// What the engine does with a scene's leftovers on a switch and an unload: the scripts' garbage is collected and
  /// the freed memory goes back to the system. Assets are let go as soon as nothing holds them.
  static void ReleaseUnused();
  void LoadWantedScene();
  void OnSceneLoaded(bool opened);
  engine::Ref<engine::Node> AdoptOpenScene();

  engine::MaybeText name;
  engine::Ref<SceneObject> current;
  SwitchCallback onSwitched;
  bool wanted = false;  ///< The load of `name` has yet to be started.
  bool loading = false;

  int _WaterMode = 1;
  int _BloomMode = 1;
  int _VibrateMode = 1;
};

}  // namespace Core::Scene
