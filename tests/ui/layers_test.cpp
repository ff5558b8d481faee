#include "aquarium/fronts/tankora_manager.h"
#include "characters/character_manager.h"
#include "engine/widgets/graphics/image.h"
#include "scene/camera/camera_manager.h"
#include "scene/capture/grab_screen.h"
#include "ui/events_fixture.h"
#include "ui/layers/ui_layer_tree.h"
#include "ui/widgets/rendering_agent.h"

namespace testing_support {
namespace {

using namespace engine;
using Game::CameraX::CameraManager;
using Game::CameraX::ImageEffect::GrabScreen;
using UI::UIFramework::UILayer;
using UI::UIFramework::UILayerTree;

/// The boot scene's cameras and the seven layers.
class LayersTest : public EventsTest {
 protected:
  LayersTest() {
    Spawn(R"({"name": "Cameras", "children": [
        {"name": "SceneCamera", "components": [{"type": "Camera"}]},
        {"name": "UICamera", "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 150}]}]})");
    CameraManager::Init();
    UILayerTree::Instance().Init(*root);
    Step();
  }

  static Ref<Node> Canvas(std::string_view layer) { return Node::Find("Root/" + std::string(layer)); }
  static Ref<RawImage> Background(std::string_view layer) { return Canvas(layer)->GetComponent<RawImage>(); }
};

TEST_F(LayersTest, BlurredBackgroundsAreCountedPerCanvas) {
  UILayerTree& tree = UILayerTree::Instance();
  tree.BlurLayer(UILayer::FirstUILayer, true, 2, true);
  EXPECT_FALSE(Background("FirstUILayer"));  // with the UI shown it lies on the main layer
  ASSERT_TRUE(Background("MainUILayer"));
  EXPECT_TRUE(Background("MainUILayer")->enabled());
  EXPECT_FALSE(Background("MainUILayer")->raycastTarget);
  EXPECT_EQ(Background("MainUILayer")->texture(), GrabScreen::RT());
  ASSERT_TRUE(GrabScreen::RT());
  EXPECT_TRUE(CameraManager::Instance().SceneCamera()->node().GetComponent<GrabScreen>());

  Lua(R"(local tree, Layer = UI.UIFramework.UILayerTree.Instance, UI.UIFramework.UILayer
    tree:BlurLayer(Layer.SecondUILayer, true, 2, false)
    tree:BlurLayer(Layer.SecondUILayer, true, 2, false)
    tree:BlurLayer(Layer.SecondUILayer, false, 2, false))");
  EXPECT_TRUE(Background("SecondUILayer")->enabled());
  Lua("UI.UIFramework.UILayerTree.Instance:BlurLayer(UI.UIFramework.UILayer.SecondUILayer, false, 2, false)");
  EXPECT_FALSE(Background("SecondUILayer")->enabled());
  EXPECT_TRUE(GrabScreen::RT());  // the main layer still holds it
}

TEST_F(LayersTest, TheAquariumsOwnCameraIsGrabbedWhileItShowsTheTank) {
  Core::CharacterX::CharacterManager::Init();
  Tankora::TankoraManager::Init();
  auto& tank = Tankora::TankoraManager::Instance();
  tank.InitAsset();
  tank.InitTankora();
  Step();
  const Ref<Camera> aquarium = tank.TankoraCamera();
  ASSERT_TRUE(aquarium);
  ASSERT_NE(aquarium, CameraManager::Instance().SceneCamera());
  UILayerTree::Instance().BlurLayer(UILayer::SecondUILayer, true, 2, false);
  EXPECT_TRUE(aquarium->node().GetComponent<GrabScreen>());
  EXPECT_FALSE(CameraManager::Instance().SceneCamera()->node().GetComponent<GrabScreen>());
}

TEST_F(LayersTest, ARenderingAgentStopsDrawingOutsideItsBoundary) {
  // A view of 200 by 100 in the middle, and an item of 50 by 50 that starts inside it.
  Node& view = Show(R"({"name": "View", "rect": {"sizeDelta": [200, 100]}})");
  Node& item = Show(R"({"name": "Item", "rect": {"sizeDelta": [50, 50]}, "components": [{"type": "Image"}]})");
  auto& agent = item.AddComponent<RenderingAgent>();
  agent.SetBoundary(view.rect());
  const auto drawn = [&item] { return item.GetComponent<Image>()->mesh().vertexCount() > 0; };
  Step();
  EXPECT_TRUE(drawn());

  const std::pair<float, bool> cases[] = {{-125, false}, {-124, true}, {125, false}, {0, true}};
  for (const auto& [x, inside] : cases) {
    item.rect()->SetAnchoredPosition({x, 0});  // at ±125 its edge meets the boundary's
    Step(2);
    EXPECT_EQ(agent.overlapping(), inside) << x;
    EXPECT_EQ(drawn(), inside) << x;
  }
  // Far from where the UI camera looks, as a pooled item is parked, it is left alone.
  item.transform().SetPosition({0, 6000, 0});
  Step(2);
  EXPECT_TRUE(agent.overlapping());
  EXPECT_TRUE(drawn());
  EXPECT_TRUE(UILayerTree::UICamera());
}

}  // namespace
}  // namespace testing_support
