#pragma once

#include <functional>
#include <string>

#include "engine/widgets/canvas/canvas.h"
#include "engine/world/component.h"

namespace ArtHelper {

/// Starts the scripts in an art scene, where no start-up ran before, and sends them into their character-control
/// state. When it is created it adds a GlobalTimer to its node, builds the UI layer tree on its child that holds the
/// root canvas, has that canvas drawn by the UI camera and kept across scene loads, and starts the script host. Once
/// the scripts have run it raises C2L_CHANGE_TO_ART_CHARACTER_CTRL_STATE. Without that child it throws, and starts
/// nothing.
class CharacterCtrlDriveLua : public engine::Component {
 public:
  /// The canvas of the root UI object, once it is created.
  engine::Ref<engine::Canvas> _rootCanvas;

 private:
  void OnCreate() override;

  void InitUIRoot();
  void InitLuaScrManager();
  void StartArtCharacterCtrlState();
};

/// What an art scene's start needs of the UI and of the camera rig, which are built on the characters. A member that
/// is not given gives nothing: no layer tree, no camera.
struct ArtSceneUI {
  /// Of the node that holds the root canvas, the one that the start-up also looks for.
  std::string rootCanvasName;
  std::function<void(engine::Node& rootCanvas)> initLayerTree;
  std::function<engine::Ref<engine::Camera>()> uiCamera;
};
/// For the current world; replaces what was told before.
void SetArtSceneUI(ArtSceneUI ui);

}  // namespace ArtHelper
