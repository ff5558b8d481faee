#pragma once

#include "characters/character_manager.h"
#include "scene/camera/camera_manager.h"
#include "scene/graphics/graphics_manager.h"
#include "scene/scene_manager.h"
#include "support/shell_test.h"

namespace testing_support {

using engine::Node;
using engine::Ref;
using engine::Vector3;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The sample's content with the managers that a scene needs, made in start-up's order.
class SceneTest : public ShellTest {
 protected:
  SceneTest() {
    OpenBootCameras();
    Core::Scene::SceneManager::Init();
    Core::CharacterX::CharacterManager::Init();
    Game::CameraX::CameraManager::Init();
    GraphicsManager::Init();
  }

  static auto& scenes() { return Core::Scene::SceneManager::Instance(); }
  static auto& cameras() { return Game::CameraX::CameraManager::Instance(); }

  /// Switches to `name` as the scripts do and steps until the callback has come. Gives the root it was given.
  Ref<Node> Switch(const std::string& name) {
    bool called = false;
    Ref<Node> given;
    scenes().StartSwitchScene(name, [&](bool success, const Ref<Node>& root) {
      called = true;
      if (success) given = root;
    });
    EXPECT_TRUE(StepUntil([&] { return called; }, 10)) << name;
    return given;
  }

  /// The boot scene's cameras, which the camera manager takes when it is made.
  void OpenBootCameras();

  /// The lake with its logic objects and camera obstacles in place and its data sent to the scripts.
  Node& OpenLake();
};

}  // namespace testing_support
