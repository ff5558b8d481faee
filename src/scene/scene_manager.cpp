/*
 * Runs scene switches one at a time over the asset manager's queued loads, and keeps the
 * SceneObject of the scene that is shown. StartSwitchScene records a request, LoadWantedScene
 * starts its load, and OnSceneLoaded reports the result and posts LoadWantedScene again for
 * whatever was requested meanwhile. `wanted` and `loading` link these steps. The rest copies
 * template nodes into a loaded scene and applies the water reflection setting.
 */
#include "scene/scene_manager.h"

#include "engine/core/free_memory.h"
#include "shell/script/lua_scr_manager.h"

#include "scene/graphics/graphics_manager.h"
#include "scene/scene_object.h"
#include "shell/assets/asset_kinds.h"
#include "shell/assets/asset_manager.h"

namespace Core::Scene {

using namespace engine;

namespace {

Node& CopyUnder(Node& root, const Node& original) {
  Node& copy = Instantiate(original);
  copy.SetParent(root);
  // Set after the parent, so that it counts from the new root: the copy lands on the root's origin
  // wherever the original stood.
  copy.transform().SetLocalPosition({});
  return copy;
}

}  // namespace

Ref<Transform> SceneManager::GetSceneTransform() const { return current ? &current->transform() : nullptr; }

void SceneManager::StartSwitchScene(const std::string& sceneName, SwitchCallback callback) {
  name = sceneName;
  current = nullptr;
  onSwitched = std::move(callback);
  ReleaseUnused();
  wanted = true;
  // During a load the request only waits for the posted LoadWantedScene. Asking for A, B and C in
  // quick succession loads A and then C.
  if (!loading) LoadWantedScene();
}

void SceneManager::LoadWantedScene() {
  loading = false;
  // Also reached after a load with no new request, where clearing `loading` is all there is to do.
  if (!std::exchange(wanted, false)) return;
  Asset::AssetManager& assets = Asset::AssetManager::Instance();
  loading = true;
  // The manager may be gone when the load ends, hence the test of `self`. The cast holds because
  // LoadScene works on a SceneAsset.
  assets.LoadScene(*name, LoadSceneMode::Single, [self = Ref(this)](Asset::Asset& asset) {
    if (self) self->OnSceneLoaded(static_cast<Asset::SceneAsset&>(asset).opened());
  });
}

void SceneManager::OnSceneLoaded(bool opened) {
  // A scene's record can load again only once its callbacks have run, so the next switch waits for that.
  World::Current().Post(Callback<>(this, &SceneManager::LoadWantedScene));
  // The name and the callback already belong to a newer request, so this result is reported to
  // nobody.
  if (wanted) return;

  if (opened && IsAbsentOrEmpty(name)) {
    World::Current().CloseScene(std::string(World::Current().currentSceneName()));  // Unloaded while it was loading.
    opened = false;
  }
  const Ref<Node> root = opened ? AdoptOpenScene() : nullptr;
  // The callback is taken out before it runs, so that it can itself start a switch and store a new
  // one.
  std::exchange(onSwitched, nullptr)(static_cast<bool>(root), root);
}

Ref<Node> SceneManager::AdoptOpenScene() {
  Ref<Node> root;
  for (const Ref<Node>& candidate : World::Current().SceneRoots(*name)) {
    root = candidate;
    current = root->GetComponent<SceneObject>();
    if (current) break;
  }
  UpdateWaterMode();
  return root;
}

void SceneManager::UnloadCurScene() {
  if (IsAbsentOrEmpty(name)) return;
  // The name is emptied at once, not in the posted call: a second unload then returns early, and a
  // load still under way finds the empty name in OnSceneLoaded.
  World::Current().Post([closing = *std::exchange(name, "")] {
    World::Current().CloseScene(closing);
    ReleaseUnused();
  });
  current = nullptr;
}

void SceneManager::ReleaseUnused() {
  // Collected first, so that memory the scripts let go can be returned too. Without a Lua state
  // this step is skipped.
  if (engine::LuaState* lua = LuaScrManager::Instance().GetMainState()) lua->CollectGarbage();
  engine::ReturnFreeMemory();
}

bool SceneManager::AddLogicObjectsToScene(Node& sceneRoot) {
  const Ref<SceneObject> scene = sceneRoot.GetComponent<SceneObject>();
  if (!scene || !scene->logicObjects) return false;
  Node& original = scene->logicObjects->node();
  // The copy is born inactive, so that its data components read their poses only once it is in place.
  original.SetActive(false);
  CopyUnder(sceneRoot, original).SetActive(true);
  return true;
}

void SceneManager::AddCameraObstacle(Node& sceneRoot) {
  const Ref<SceneObject> scene = sceneRoot.GetComponent<SceneObject>();
  if (!scene || !scene->_Camera_Obstacle) return;
  CopyUnder(sceneRoot, *scene->_Camera_Obstacle).name.insert(0, "CameraObstacle_");
}

void SceneManager::UpdateWaterMode() {
  if (current && current->water) current->water->SetEnabled(GraphicsManager::Instance().IsWaterReflection());
}

void SceneManager::SetWaterMode(int mode) {
  _WaterMode = mode;
  UpdateWaterMode();
}

}  // namespace Core::Scene
