/*
 * Checks UI widgets in scenes that Show builds from JSON, partly through Lua scripts run against
 * the same nodes. The fixture puts one effect material inside a window, and its tests watch that
 * material while a group alpha or a clip rectangle is written into it. The other tests step time
 * past a timed effect's duration and cast pointer hits at an image with a polygon outline. The
 * last one runs a whole sample window and reads what it printed.
 */
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/widgets/events/raycaster.h"
#include "engine/world/clock.h"
#include "shell/assets/shader_manager.h"
#include "ui/events_fixture.h"
#include "ui/widgets/polygon_image.h"
#include "ui/widgets/position_trans.h"
#include "ui/widgets/ui_canvas_group.h"
#include "ui/widgets/ui_effect.h"
#include "ui/widgets/ui_effect_clip.h"

namespace testing_support {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

/// A window with a mesh effect inside, drawn with a shader that offers "_Alpha".
class SmallComponentsTest : public EventsTest {
 protected:
  SmallComponentsTest() {
    window = &Show(R"({"name": "Window", "rect": {"sizeDelta": [200, 100]},
        "children": [{"name": "Glow", "components": [{"type": "MeshRenderer"}]}]})");
    Renderer& renderer = *window->FindChild("Glow")->GetComponent<Renderer>();
    renderer.SetSharedMaterials({Core::ShaderX::ShaderManager::Instance().GetMaterial("UI/Effect")});
    // Read back after the material is set, so the tests look at the instance the renderer holds,
    // whether or not that is the one the manager handed out.
    effect = renderer.materials().front();
  }

  Ref<Node> window;
  std::shared_ptr<Material> effect;
};

TEST_F(SmallComponentsTest, AGroupAlphaFadesTheEffectsInsideAWindow) {
  auto& group = window->AddComponent<UI::UICanvasGroup>();
  EXPECT_FALSE(group.interactable());  // no group-alpha component to ask
  group.SetAlpha(0.4f);
  EXPECT_FLOAT_EQ(effect->GetFloat("_Alpha"), 0.4f);

  // Changing the value behind the group's back makes a repeated write visible: a second write of
  // 0.4 would undo the 0.9.
  effect->SetFloat("_Alpha", 0.9f);
  group.SetAlpha(0.4f);  // the same alpha touches nothing
  EXPECT_FLOAT_EQ(effect->GetFloat("_Alpha"), 0.9f);

  // With a CanvasGroup beside it, the widget has something to ask, and an alpha set from Lua must
  // land in that component's own field.
  const auto withGroup = Show(R"({"rect": {}, "components": [{"type": "CanvasGroup"}, {"type": "UI.UICanvasGroup"}]})")
                             .GetComponent<UI::UICanvasGroup>();
  EXPECT_TRUE(withGroup->interactable());
  Lua(R"(widget:GetComponent("UI.UICanvasGroup").alpha = 0.25)");
  EXPECT_FLOAT_EQ(withGroup->node().GetComponent<CanvasGroup>()->alpha, 0.25f);
}

TEST_F(SmallComponentsTest, AnEffectClipCutsToTheRectangle) {
  Node& view = Show(R"({"name": "View", "rect": {"sizeDelta": [100, 50]}})", "view");
  window->AddComponent<UI::UIEffectClip>().SetClipRectTransform(view.rect());
  EXPECT_TRUE(effect->keywords.Has("RECT_CLIP"));
  const auto corners = view.rect()->WorldCorners();
  const Vector4 area = effect->GetVector("_ClipArea");
  // The vector holds the two x values first and then the two y values, taken from opposite
  // corners. It is not one corner followed by the other.
  EXPECT_EQ(area.x, corners[0].x);
  EXPECT_EQ(area.y, corners[2].x);
  EXPECT_EQ(area.z, corners[0].y);
  EXPECT_EQ(area.w, corners[2].y);
  EXPECT_EQ(corners[2].x - corners[0].x, 100);
}

TEST_F(EventsTest, AnEffectWithADurationStopsItselfInRealTime) {
  Show(R"({"name": "Sparks", "components": [{"type": "UIEffect", "duration": 2}]})", "sparks");
  Lua(R"(effect = sparks:GetComponent("UIEffect")
    effect:AddOnFinish(note("finished"))
    effect:Play()
    Engine.Time.timeScale = 0.1)");
  // The steps stop at 1.9 s and 2.1 s, on either side of the duration of 2. Time scaled by 0.1
  // would have reached just 0.21 s by then, so "finished" can arrive only if the effect counts
  // unscaled time.
  StepSeconds(1.9f);
  EXPECT_THAT(TakeSeen(), IsEmpty());
  StepSeconds(0.2f);
  EXPECT_THAT(TakeSeen(), ElementsAre("finished"));
  EXPECT_FALSE(Cast<bool>(Lua("return sparks.activeSelf")));
  StepSeconds(3);
  EXPECT_THAT(TakeSeen(), IsEmpty());

  // A looping effect plays on, and playing it again says nothing.
  Lua("effect.duration = -1 effect:Play() effect:Play()");
  bool warned = false;
  for (const LogMessage& line : logged()) warned |= line.text.find("警告") != std::string::npos;
  EXPECT_FALSE(warned);
  // The effect is still playing here. With a duration of 2 the repeated Play logs a line naming
  // it, where a duration of -1 logged no warning.
  Lua("effect.duration = 2 effect:Play()");
  for (const LogMessage& line : logged()) warned |= line.text.find("特效名为：Sparks") != std::string::npos;
  EXPECT_TRUE(warned);
}

TEST_F(EventsTest, APolygonImageTakesThePointerInsideItsOutlineOnly) {
  // A 200 by 100 image whose outline is the square of 40 round its middle.
  Node& shape = Show(R"({"name": "Shape", "rect": {"sizeDelta": [200, 100]}, "components": [
      {"type": "PolygonImage"}, {"type": "PolygonCollider", "points": [[-20, -20], [20, -20], [20, 20], [-20, 20]]}]})");
  const auto hitsShape = [&shape](Vector2 point) {
    const std::vector<UiHit> hits = RaycastUi(point);
    return !hits.empty() && hits.front().node == &shape;
  };
  EXPECT_TRUE(hitsShape(kMiddle));
  // One unit inside the corner at (20, -20). The point (0, 21) below is one unit past the top
  // edge, though still on the image, which reaches 50 up.
  EXPECT_TRUE(hitsShape(kMiddle + Vector2(19, -19)));
  EXPECT_FALSE(hitsShape(kMiddle + Vector2(60, 0)));  // on the image, outside the square
  EXPECT_FALSE(hitsShape(kMiddle + Vector2(0, 21)));

  // The slanted side is x + y = 10. The point (6, 6) sums to 12 and is outside, though it lies
  // within the triangle's bounding box; (2, 2) sums to 4.
  EXPECT_FALSE(ContainsPoint({{0, 0}, {10, 0}, {0, 10}}, {6, 6}));
  EXPECT_TRUE(ContainsPoint({{0, 0}, {10, 0}, {0, 10}}, {2, 2}));
  EXPECT_EQ(PositionTrans::ScreenToLocalForUI(kMiddle, *shape.rect(), nullptr), Vector3());
}

}  // namespace
}  // namespace testing_support

namespace testing_support {
namespace {

TEST(WidgetsDemo, TheDiamondTakesOnlyTapsInsideItsOutline) {
  const Outcome outcome = RunSampleWindow("widgets_demo", 90);
  ASSERT_EQ(outcome.status, 0) << outcome.err;
  // The text is compared from the first "diamond" to the very end, so a third tap line, or
  // anything else printed afterwards, fails the test.
  EXPECT_EQ(outcome.out.substr(outcome.out.find("diamond")), "diamond\t1\ndiamond\t2\n");
}

}  // namespace
}  // namespace testing_support
