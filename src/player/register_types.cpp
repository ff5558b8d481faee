/*
 * Joins the separate modules into one program. RegisterAllTypes passes a single engine::Types
 * through the registration function of each module, the engine's first and the app's own after
 * them, and main calls it before it runs the player or lists the bindings. ConnectServices gives
 * the art scene helper its way to the UI, and the player calls it before it loads the first scene.
 */
#include "player/register_types.h"

#include "aquarium/bindings.h"
#include "characters/art/character_ctrl_drive_lua.h"
#include "characters/bindings.h"
#include "engine/animation/bindings.h"
#include "engine/assets/bindings.h"
#include "engine/audio/bindings.h"
#include "engine/core/bindings.h"
#include "engine/core/describe.h"
#include "engine/device/bindings.h"
#include "engine/input/bindings.h"
#include "engine/math/bindings.h"
#include "engine/navigation/bindings.h"
#include "engine/physics/bindings.h"
#include "engine/render/bindings.h"
#include "engine/tween/bindings.h"
#include "engine/video/bindings.h"
#include "engine/widgets/bindings.h"
#include "engine/world/bindings.h"
#include "fishing/bindings.h"
#include "foundation/bindings.h"
#include "platform/bindings.h"
#include "scene/bindings.h"
#include "scene/camera/camera_manager.h"
#include "shell/bindings.h"
#include "shell/startup/bindings.h"
#include "ui/bindings.h"
#include "ui/layers/ui_layer_tree.h"

void RegisterAllTypes() {
  // A filled registry means that this has run before, so a repeated call does nothing instead of
  // registering the types twice.
  if (!engine::TypeInfo::All().empty()) return;
  // The one collector for the whole pass; a new module's registration must be given this same
  // object.
  engine::Types types;

  engine::RegisterCoreTypes(types);
  engine::RegisterMathTypes(types);
  engine::RegisterWorldTypes(types);
  engine::RegisterDeviceTypes(types);
  engine::RegisterAssetTypes(types);
  engine::RegisterTweenTypes(types);
  engine::RegisterInputTypes(types);
  engine::RegisterRenderTypes(types);
  engine::RegisterWidgetTypes(types);
  engine::RegisterAudioTypes(types);
  engine::RegisterPhysicsTypes(types);
  engine::RegisterNavigationTypes(types);
  engine::RegisterAnimationTypes(types);
  engine::RegisterVideoTypes(types);

  foundation::RegisterFoundationTypes(types);
  RegisterShellTypes(types);
  RegisterCharacterTypes(types);
  RegisterSceneTypes(types);
  Fishing::RegisterFishingTypes(types);
  Aquarium::RegisterAquariumTypes(types);
  UI::RegisterUiTypes(types);
  RegisterPlatformTypes(types);

  RegisterStartupTypes(types);
}

// The functions handed over look up their singletons when they are called, not here, so neither
// the layer tree nor the camera manager has to exist yet. The camera function tests Exists first
// and gives null while there is no manager, so its caller must expect that.
void ConnectServices() {
  using Game::CameraX::CameraManager;
  ArtHelper::SetArtSceneUI({
      .rootCanvasName = std::string(UI::UIFramework::kRootCanvasName),
      .initLayerTree = [](engine::Node& root) { UI::UIFramework::UILayerTree::Instance().Init(root); },
      .uiCamera = [] { return CameraManager::Exists() ? CameraManager::Instance().UICamera() : nullptr; },
  });
}
