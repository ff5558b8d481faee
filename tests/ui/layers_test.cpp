/*
 * Checks the stack of seven UI layers and what depends on it: blurred backgrounds, windows joining
 * a layer, parenting helpers, culling at a boundary and fitting to the screen. The fixture spawns
 * the cameras, initializes the camera manager and then builds the layers under the canvas root, so
 * tests start with a complete tree. The tree, the managers and the screen size are reached as
 * shared instances, which is why a test can change one of them and see the next call follow. The
 * fitter tests derive from the same fixture with a larger, scaled screen.
 */
#include <fmt/format.h>

#include "aquarium/fronts/tankora_manager.h"
#include "characters/character_manager.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/events/raycaster.h"
#include "engine/widgets/graphics/image.h"
#include "scene/camera/camera_manager.h"
#include "scene/capture/grab_screen.h"
#include "ui/events_fixture.h"
#include "ui/helpers/utils_for_ui.h"
#include "ui/layers/resolution_fitter.h"
#include "ui/layers/ui_global.h"
#include "ui/layers/ui_layer_tree.h"
#include "ui/widgets/rendering_agent.h"

namespace testing_support {
namespace {

using namespace engine;
using Game::CameraX::CameraManager;
using Game::CameraX::ImageEffect::GrabScreen;
using UI::UIFramework::ResolutionFitter;
using UI::UIFramework::UIGlobal;
using UI::UIFramework::UILayer;
using UI::UIFramework::UILayerTree;

/// The boot scene's cameras and the seven layers.
class LayersTest : public EventsTest {
 protected:
  // The base constructor has already made Root on a 400 by 300 screen. The cameras are spawned
  // before the manager is initialized, so they are there to be found. An orthographic size of 150
  // is half the screen height, which makes a unit one pixel for the UI camera too.
  LayersTest() {
    Spawn(R"({"name": "Cameras", "children": [
        {"name": "SceneCamera", "components": [{"type": "Camera"}]},
        {"name": "UICamera", "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 150}]}]})");
    CameraManager::Init();
    UILayerTree::Instance().Init(*root);
    Step();
  }

  // Inside the fixture and its tests this name hides the component type, which therefore has to be
  // written engine::Canvas. The lookup goes by path from "Root", so it works only while the root
  // keeps that name.
  static Ref<Node> Canvas(std::string_view layer) { return Node::Find("Root/" + std::string(layer)); }
  // Null when the layer has no background yet, but the layer itself must exist.
  static Ref<RawImage> Background(std::string_view layer) { return Canvas(layer)->GetComponent<RawImage>(); }
};

TEST_F(LayersTest, BlurredBackgroundsAreCountedPerCanvas) {
  UILayerTree& tree = UILayerTree::Instance();
  tree.BlurLayer(UILayer::FirstUILayer, true, 2, true);
  EXPECT_FALSE(Background("FirstUILayer"));  // with the UI shown it lies on the main layer
  ASSERT_TRUE(Background("MainUILayer"));
  EXPECT_TRUE(Background("MainUILayer")->enabled());
  // The background must not catch touches meant for what lies beneath it.
  EXPECT_FALSE(Background("MainUILayer")->raycastTarget);
  EXPECT_EQ(Background("MainUILayer")->texture(), GrabScreen::RT());
  // Without this check the comparison above would also hold for two null textures.
  ASSERT_TRUE(GrabScreen::RT());
  EXPECT_TRUE(CameraManager::Instance().SceneCamera()->node().GetComponent<GrabScreen>());

  // Two requests and one release leave a count of one, so the background stays on until the second
  // release below.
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
  // If both were the same camera, the last two checks would contradict each other.
  ASSERT_NE(aquarium, CameraManager::Instance().SceneCamera());
  UILayerTree::Instance().BlurLayer(UILayer::SecondUILayer, true, 2, false);
  // The grabber sits on the tank's camera and not on the scene's, so the blur takes the camera in
  // use when it is requested.
  EXPECT_TRUE(aquarium->node().GetComponent<GrabScreen>());
  EXPECT_FALSE(CameraManager::Instance().SceneCamera()->node().GetComponent<GrabScreen>());
}

TEST_F(LayersTest, ARenderingAgentStopsDrawingOutsideItsBoundary) {
  // A view of 200 by 100 in the middle, and an item of 50 by 50 that starts inside it.
  Node& view = Show(R"({"name": "View", "rect": {"sizeDelta": [200, 100]}})");
  Node& item = Show(R"({"name": "Item", "rect": {"sizeDelta": [50, 50]}, "components": [{"type": "Image"}]})");
  auto& agent = item.AddComponent<RenderingAgent>();
  agent.SetBoundary(view.rect());
  // An item that is not drawn has an empty mesh, so the vertex count tells whether it is shown.
  const auto drawn = [&item] { return item.GetComponent<Image>()->mesh().vertexCount() > 0; };
  Step();
  EXPECT_TRUE(drawn());

  // Half the view and half the item are 100 + 25 = 125. At that distance the edges just touch,
  // which counts as outside, while at 124 one unit still overlaps. The last case brings the item
  // back inside, ready for the check after the loop.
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
  // Parked there it no longer overlaps the view, yet the answer of the last case is kept and its
  // mesh stays.
  EXPECT_TRUE(agent.overlapping());
  EXPECT_TRUE(drawn());
  // Confirms that there was a UI camera to be far away from.
  EXPECT_TRUE(UILayerTree::UICamera());
}

TEST_F(LayersTest, InitBuildsTheSevenLayersFromBackToFront) {
  struct Layer {
    std::string name;
    int sortingOrder;
    float z;
  };
  // Sorting orders rise while depths fall, so both agree on what is in front. Apart from the main
  // layer, the two add up to 3200, as in 400 + 2800.
  const Layer expected[] = {{"MainUILayer", 10, 3000},    {"FirstUILayer", 400, 2800}, {"SecondUILayer", 800, 2400},
                            {"ThirdUILayer", 1200, 2000}, {"TipsUILayer", 1600, 1600}, {"GuideUILayer", 2400, 800},
                            {"TopUILayer", 2800, 400}};
  ASSERT_EQ(root->childCount(), 7);
  for (int i = 0; i < 7; ++i) {
    const Node& layer = root->GetChild(i);
    EXPECT_EQ(layer.name, expected[i].name);
    EXPECT_EQ(layer.GetComponent<engine::Canvas>()->sortingOrder, expected[i].sortingOrder) << layer.name;
    // A nested canvas follows its own sorting order only with this set.
    EXPECT_TRUE(layer.GetComponent<engine::Canvas>()->overrideSorting) << layer.name;
    EXPECT_TRUE(layer.GetComponent<UiRaycaster>()) << layer.name;
    EXPECT_FLOAT_EQ(layer.transform().localPosition().z, expected[i].z) << layer.name;
    EXPECT_EQ(layer.rect()->anchorMax(), (Vector2{1, 1})) << layer.name;
  }
  // The constructor has initialized the tree already. A second call throws, and the child count
  // shows that it does so without leaving extra layers behind.
  EXPECT_THROW(UILayerTree::Instance().Init(*root), ArgumentError);
  EXPECT_EQ(root->childCount(), 7);
}

TEST_F(LayersTest, AWindowJoinsItsLayerAtTheOriginOnTheRootsRenderLayer) {
  // The root moves to render layer 5 while the window arrives on layer 1, with an offset and a
  // scale, so every value checked below has to be changed by joining.
  root->SetLayerRecursively(5);
  Node& window = Spawn(R"({"name": "Window", "position": [30, 40, 50], "scale": [2, 2, 2], "layer": 1,
      "children": [{"name": "Inner", "layer": 1}]})");
  UILayerTree::Instance().AddToLayer(UILayer::TipsUILayer, window);
  EXPECT_EQ(window.parent(), Canvas("TipsUILayer"));
  EXPECT_EQ(window.transform().localPosition(), Vector3());
  EXPECT_EQ(window.transform().localScale(), (Vector3{1, 1, 1}));
  EXPECT_EQ(window.layer(), 5);
  EXPECT_EQ(window.FindChild("Inner")->layer(), 5);
  // Fetched before the root is renamed, because `Canvas` would no longer find "Root/TipsUILayer"
  // afterwards.
  const Ref<engine::Canvas> tips = Canvas("TipsUILayer")->GetComponent<engine::Canvas>();
  root->name = std::string(UI::UIFramework::kRootCanvasName);
  // The path leads deep into a window, but the answer is the canvas of the layer named in its
  // second part. A path without a known layer gives null.
  EXPECT_EQ(UtilsForUI::GetCanvas("GuiRootCanvas/TipsUILayer/Window/Inner"), tips);
  EXPECT_FALSE(UtilsForUI::GetCanvas("GuiRootCanvas"));
  EXPECT_FALSE(UtilsForUI::GetCanvas("GuiRootCanvas/NoLayer/Window"));

  Node& stray = Spawn(R"({"name": "Stray"})");
  // 500 is no layer's value. The lookup fails before the node is moved, so it still has no parent.
  EXPECT_THROW(UILayerTree::Instance().AddToLayer(static_cast<UILayer>(500), stray), KeyNotFoundError);
  EXPECT_FALSE(stray.parent());
  // With no parent given, the child comes back unchanged instead of an error being raised.
  EXPECT_EQ(UtilsForUI::AddChild(nullptr, stray), Ref<Node>(stray));
  EXPECT_EQ(UtilsForUI::RecycleGameObject(stray), Ref<Node>(stray));  // the scene has no "Recycle"
  EXPECT_FALSE(stray.parent());
}

TEST_F(LayersTest, AParentingHelperHandsADestroyedChildBackAsTheSameDeadObject) {
  // There is a node to recycle into here, so it is the dead child that keeps the helper from
  // moving it.
  Spawn(R"({"name": "Recycle"})");
  // A failed assert would come back as error text, so the empty string means that all of them
  // held. rawequal asks for the same Lua object, not merely one that compares equal, and
  // DestroyImmediate makes the child dead before the calls instead of at the next step.
  EXPECT_EQ(LuaError(R"(
    local gone, parent = Engine.Node.New("Gone"), Engine.Node.New("Parent")
    Engine.DestroyImmediate(gone)
    assert(rawequal(UtilsForUI.AddChild(parent, gone), gone) and rawequal(UtilsForUI.AddChild(nil, gone), gone))
    assert(rawequal(UtilsForUI.RecycleGameObject(gone), gone))
    assert(parent.transform.childCount == 0 and not Engine.IsAlive(gone)))"),
            "");
}

TEST_F(LayersTest, TheClosedSquareViewportIsFullWidthAndCentred) {
  // 400 by 300 is taller than the reference shape: the picture fills three quarters of the height.
  const Rect viewport = UIGlobal::Instance().CalculateClosedSquareRatioViewportRect();
  EXPECT_FLOAT_EQ(viewport.width, 1);
  // 400 * 750 / 1334 is about 224.9, and over 300 that gives 0.7496 of the height. The rest is
  // split evenly, leaving about 0.125 below the picture.
  EXPECT_NEAR(viewport.height, 400 * (750.f / 1334) / 300, 1e-6);
  EXPECT_NEAR(viewport.y, (1 - viewport.height) / 2, 1e-6);
  // The size is read at each call, so the same instance answers for the new screen, where the
  // picture fills everything.
  State<Screen>() = {1334, 750};
  const Rect reference = UIGlobal::Instance().CalculateClosedSquareRatioViewportRect();
  EXPECT_NEAR(reference.y, 0, 1e-6);
  EXPECT_NEAR(reference.height, 1, 1e-6);
}

/// A 1920 by 1080 screen on a root canvas that scales by 1.44, so that the real size is 1333.33 by 750.
class ResolutionFitterTest : public LayersTest {
 protected:
  ResolutionFitterTest() {
    State<Screen>() = {1920, 1080};
    auto& scaler = root->AddComponent<engine::CanvasScaler>();
    scaler.mode = engine::CanvasScaler::Mode::Constant;
    // Constant mode applies the factor as given, so 1080 / 1.44 is 750 whatever the reference
    // shape.
    scaler.scaleFactor = 1.44f;
  }

  // The doubled braces are literal ones for the formatter. `Show` forces a layout, so the rect
  // comes back already fitted. Both sizes start at 10, so an axis that the fitter leaves alone
  // still reads 10.
  Ref<UiRect> Fitted(std::string_view type, Vector2 anchorMin, Vector2 anchorMax) {
    Node& node = Show(fmt::format(R"({{"name": "Background", "rect": {{"anchorMin": [{}, {}], "anchorMax": [{}, {}],
        "sizeDelta": [10, 10]}}, "components": [{{"type": "UI.UIFramework.ResolutionFitter", "fitterType": "{}"}}]}})",
                                  anchorMin.x, anchorMin.y, anchorMax.x, anchorMax.y, type));
    return node.rect();
  }
};

TEST_F(ResolutionFitterTest, AStretchedBackgroundIsAsLargeAsTheRealScreenAndALittleMore) {
  const Ref<UiRect> rect = Fitted("Stretch", {0.5f, 0.5f}, {0.5f, 0.5f});
  // 1333.33 plus a margin of 2 in the width, and 750 plus 2 in the height.
  EXPECT_NEAR(rect->sizeDelta().x, 1920 / 1.44f + 2, 1e-3);
  EXPECT_NEAR(rect->sizeDelta().y, 752, 1e-3);
  Step();
  // Another frame must not add the margin a second time.
  EXPECT_NEAR(rect->sizeDelta().y, 752, 1e-3);

  const Ref<UiRect> tall = Fitted("StretchHeight", {0, 0}, {1, 1});
  EXPECT_NEAR(tall->sizeDelta().y, 752, 1e-3);
  // Fitting the height leaves the width as the template gave it.
  EXPECT_FLOAT_EQ(tall->sizeDelta().x, 10);
}

TEST_F(ResolutionFitterTest, AStretchedWidthGrowsByTheSafeAreaOnANotchedScreen) {
  UIGlobal::Instance().IsIphoneX = true;
  const Ref<UiRect> band = Fitted("StretchWidth", {0, 0.5f}, {1, 0.5f});
  // Between stretched anchors a size of 10 reaches 5 past either side. The safe area then adds 136
  // on the left and 130 on the right.
  EXPECT_FLOAT_EQ(band->offsetMin().x, -5 - 136);
  EXPECT_FLOAT_EQ(band->offsetMax().x, 5 + 130);

  const Ref<UiRect> centred = Fitted("StretchWidth", {0.5f, 0.5f}, {0.5f, 0.5f});
  // Anchored at a point, the band takes the real width plus 2 even with the notch flag set, and
  // the safe area does not enter into it.
  EXPECT_NEAR(centred->sizeDelta().x, 1920 / 1.44f + 2, 1e-3);
  EXPECT_FLOAT_EQ(centred->sizeDelta().y, 10);
}

}  // namespace
}  // namespace testing_support
