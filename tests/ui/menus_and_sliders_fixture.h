#pragma once

#include <string>

#include "engine/device/screen.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/canvas/canvases.h"
#include "engine/world/template.h"
#include "scene/camera/camera_manager.h"
#include "support/gestures.h"
#include "support/shell_test.h"

namespace UI {

/// The sample's widget templates on a canvas that the UI camera shows, as in the player: 1334 by 750 pixels, a
/// unit a pixel, the middle at (667, 375). Touches go through the real event system.
class MenusAndSlidersFixture : public testing_support::ShellTest {
 protected:
  MenusAndSlidersFixture() {
    engine::State<engine::Screen>() = {1334, 750};
    Spawn(R"({"name": "Cameras", "children": [{"name": "UICamera", "position": [0, 5000, 0], "components": [
        {"type": "Camera", "depth": 10, "clearMode": "Depth", "cullingMask": ["UI"], "orthographic": true,
         "nearPlane": -1000, "farPlane": 1000}]}]})");
    Game::CameraX::CameraManager::Init();
    canvas = Spawn(R"({"name": "Canvas", "layer": "UI", "rect": {}, "components": [
        {"type": "Canvas", "mode": "Camera"},
        {"type": "CanvasScaler", "referenceResolution": [1334, 750], "match": "Expand"}, {"type": "UiRaycaster"}]})");
    canvas->GetComponent<engine::Canvas>()->worldCamera = Game::CameraX::CameraManager::Instance().UICamera();
    Step();
  }

  /// An instance of the sample's template, `at` from the canvas's middle, laid out.
  engine::Node& Show(const std::string& name, engine::Vector2 at = {}) {
    auto made = Load(Core::Asset::AssetType::UI_Prefab, name).Get<engine::Template>();
    engine::Node& node = engine::Instantiate(*made, canvas);
    node.rect()->SetAnchoredPosition(at);
    Step();
    return node;
  }

  template <class T>
  static T& Find(engine::Node& root, std::string_view path) {
    return *root.FindChild(path)->GetComponent<T>();
  }

  /// The screen point of `local` in the space of `node`.
  static engine::Vector2 ScreenAt(const engine::Node& node, engine::Vector2 local) {
    const engine::Vector3 world = node.transform().TransformPoint(engine::Vector3::From(local));
    return engine::WorldToScreen(world, Game::CameraX::CameraManager::Instance().UICamera());
  }

  engine::Ref<engine::Node> canvas;
};

}  // namespace UI
