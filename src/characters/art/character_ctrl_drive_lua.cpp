/*
 * Starts an art scene in three steps: the timer, the UI root, then the script host. What the UI
 * step needs is told beforehand through SetArtSceneUI and kept in the world's state, so that call
 * has to come before the component is created. The last step ends in a callback that sends the
 * scripts their event.
 */
#include "characters/art/character_ctrl_drive_lua.h"

#include "engine/core/errors.h"
#include "shell/events/host_dispatcher.h"
#include "shell/events/host_event.h"
#include "shell/script/lua_scr_manager.h"
#include "shell/timers/global_timer.h"

namespace ArtHelper {
namespace {

struct Told {
  ArtSceneUI ui;
};

}  // namespace

void SetArtSceneUI(ArtSceneUI ui) { engine::State<Told>().ui = std::move(ui); }

void CharacterCtrlDriveLua::OnCreate() {
  node().GetOrAddComponent<GlobalTimer>();
  InitUIRoot();
  InitLuaScrManager();
}

void CharacterCtrlDriveLua::InitUIRoot() {
  const ArtSceneUI& ui = engine::State<Told>().ui;
  const engine::Ref<engine::Transform> found = transform().Find(ui.rootCanvasName);
  // An empty name, as it is before SetArtSceneUI is called, is refused whatever Find returns for
  // it.
  if (!found || ui.rootCanvasName.empty()) {
    throw engine::ContentError("'" + node().name + "' has no child '" + ui.rootCanvasName + "' with the root canvas");
  }
  engine::Node& root = found->node();
  // Runs before the canvas is looked up, so a canvas that the layer tree adds to this node is
  // found too.
  if (ui.initLayerTree) ui.initLayerTree(root);
  _rootCanvas = root.GetComponent<engine::Canvas>();
  if (_rootCanvas && ui.uiCamera) _rootCanvas->worldCamera = ui.uiCamera();
  // Scene loads keep whole trees, so the canvas stays with the tree that it is in.
  root.root().KeepAcrossScenes();
}

void CharacterCtrlDriveLua::InitLuaScrManager() {
  // Set before Init, so the callback is in place even if the scripts finish loading during that
  // call.
  LuaScrManager::Instance().LoadLuaFinishCallBack = {this, &CharacterCtrlDriveLua::StartArtCharacterCtrlState};
  LuaScrManager::Instance().Init();
}

void CharacterCtrlDriveLua::StartArtCharacterCtrlState() {
  GameEvent::HostDispatcher::DispatchToLua(HostEvent::C2L_CHANGE_TO_ART_CHARACTER_CTRL_STATE);
}

}  // namespace ArtHelper
