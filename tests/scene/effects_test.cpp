/*
 * Runs effect, camera and profiling components in a stepped test world and checks what they leave
 * behind in materials, line vertices, transforms, shader keywords and report text. The component
 * tests build their nodes with Node::Create or from JSON through Spawn, let frames run with Step,
 * and then read the result back from the component or its renderer. Keywords, shader detail, input
 * and the profiler's switch live in engine::State, so those tests watch shared state and not a
 * member of the component. The section timer is called through static functions and needs no node.
 */
#include <iterator>
#include <set>

#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "scene/camera/camera_look_at_target_ctrller.h"
#include "scene/effects/animated_projector2.h"
#include "scene/effects/line_render_show.h"
#include "scene/effects/material_controls.h"
#include "scene/graphics/water_reflection.h"
#include "scene/profiling/custom_profile.h"
#include "scene/profiling/profile_tool.h"
#include "scene/scene_test.h"

namespace testing_support {
namespace {

class EffectsTest : public WorldTest {};

TEST_F(EffectsTest, TheWaterMatrixFollowsTheCameraAgainAfterARestart) {
  auto& camera = Node::Create("Eye").AddComponent<engine::Camera>();
  // Nothing passes this camera to the water; the tag is in place before the first frame runs.
  camera.node().tag = "MainCamera";
  Node& water = Spawn(R"({"components": [{"type": "MeshRenderer", "shape": "Plane"}, {"type": "WaterReflection"}]})");
  auto material = std::make_shared<engine::Material>(engine::Shader::Find("Unlit/Color"));
  water.GetComponent<engine::Renderer>()->SetSharedMaterial(material);
  Step();
  const auto reflecting = water.GetComponent<engine::Renderer>()->material();
  // The matrix is copied by value, so it still holds the first frame's numbers when later frames
  // write to the same material.
  const engine::Matrix4 first = reflecting->GetMatrix("_WaterProjectMatrix");

  water.GetComponent<WaterReflection>()->SetEnabled(false);
  Step();
  water.GetComponent<WaterReflection>()->SetEnabled(true);
  // Without this move, a matrix that is computed again would equal the old one, and the comparison
  // below could not tell a working restart from a dead one.
  camera.transform().SetPosition({3, 4, 5});
  Step();
  EXPECT_NE(reflecting->GetMatrix("_WaterProjectMatrix")(0, 3), first(0, 3)) << "it took the camera again";
}

TEST_F(EffectsTest, AnEmptyOrBackwardSheetLeavesTheOffsetAlone) {
  // Each fragment spoils one field and leaves the others at their defaults. A count of zero gives
  // no cell size to divide the sheet by, and a negative rate gives no forward step.
  for (const char* sheet : {R"("_rowCount": 0)", R"("_colCount": 0)", R"("_fps": -5)"}) {
    Node& node = Spawn(std::string(R"({"components": [{"type": "AnimatedProjector2", "_propertyName": "_MainTex", )") +
                       sheet + "}]}");
    auto& projector = *node.GetComponent<AnimatedProjector2>();
    projector.SetMaterial(std::make_shared<engine::Material>(engine::Shader::Find("Unlit/Color")));
    // Several frames run, so an offset that goes wrong only after the first one is caught as well.
    Step(5);
    EXPECT_EQ(projector._material->GetTextureOffset("_MainTex"), engine::Vector2()) << sheet;
  }
}

TEST_F(EffectsTest, AProjectorSheetStepsThroughItsCellsFromTheTopLeft) {
  Node& node = Spawn(R"({"components": [{"type": "AnimatedProjector2", "_propertyName": "_MainTex", "_fps": 30,
                                          "_colCount": 2, "_rowCount": 2}]})");
  auto& projector = *node.GetComponent<AnimatedProjector2>();
  projector.SetMaterial(std::make_shared<engine::Material>(engine::Shader::Find("Unlit/Color")));
  std::vector<engine::Vector2> offsets;
  for (int i = 0; i < 4; ++i) {
    Step();
    offsets.push_back(projector._material->GetTextureOffset("_MainTex"));
  }
  // Cells are half the texture wide and high, and v grows upward, so the top left cell is {0,
  // 0.5}. The first reading comes after one step and so shows the second cell, {0.5, 0.5}; then
  // come the bottom row's {0, 0} and {0.5, 0}, and the fourth step wraps round to the top left.
  EXPECT_THAT(offsets, ElementsAre(engine::Vector2{0.5f, 0.5f}, engine::Vector2{0, 0}, engine::Vector2{0.5f, 0},
                                   engine::Vector2{0, 0.5f}));
}

TEST_F(EffectsTest, APressureGraphDrawsItsFirst31PointsAndLeavesTheOtherVerticesWhereTheyWere) {
  auto& graph = Node::Create("Graph").AddComponent<LineRenderShow>();
  // Point i lies at x = i, and y is the same along the whole line, so a vertex's height tells
  // which of the calls below placed it.
  const auto points = [](int count, float y) {
    std::vector<Vector3> line;
    for (int i = 0; i < count; ++i) line.push_back({static_cast<float>(i), y, 0});
    return line;
  };
  graph.DrawPressurePic(points(40, 1));
  Step();
  const auto& line = *graph.node().GetComponent<engine::LineRenderer>();
  // Of the 40 points only those with index 0 to 30 are used, so the last vertex lies at x = 30.
  ASSERT_EQ(line.positions.size(), 31u);
  EXPECT_EQ(line.positions.back(), (Vector3{30, 1, 0}));
  EXPECT_FLOAT_EQ(line.startWidth, 1.25f);

  graph.DrawPressurePic(points(20, 2));
  Step();
  // Twenty points fill vertices 0 to 19 at height 2. Vertex 20 has no new point and stays at
  // height 1 from the first call, so a shorter line does not shrink the graph.
  EXPECT_EQ(line.positions[19], (Vector3{19, 2, 0}));
  EXPECT_EQ(line.positions[20], (Vector3{20, 1, 0})) << "a vertex without a point keeps its place";

  graph.StopDrawPressurePic();
  // This line is drawn and stopped with no Step between, so its height of 3 must not reach the
  // vertices.
  graph.DrawPressurePic(points(31, 3));
  graph.StopDrawPressurePic();
  Step();
  EXPECT_EQ(line.positions[0], (Vector3{0, 2, 0})) << "stopped, it keeps its last points";
}

TEST_F(EffectsTest, ALookAtWithItsRollLockedTurnsOnlyItsPitchAndYawTowardTheTarget) {
  Node& eye = Node::Create("Eye");
  eye.transform().SetEulerAngles({0, 0, 20});
  auto& look = eye.AddComponent<Game::CameraX::CameraLookAtTargetCtrller>();
  look.target = Node::Create("Target").transform();
  // The target is as far up as it is forward, which makes the pitch 45 degrees. Looking up is a
  // negative turn about x, and eulerAngles gives it as 360 - 45 = 315.
  look.target->SetPosition({0, 5, 5});
  look.lockEulerAnglesMask = 2;
  Step();
  const Vector3 angles = eye.transform().eulerAngles();
  EXPECT_NEAR(angles.z, 20, 0.01f) << "the roll stays";
  EXPECT_NEAR(angles.x, 315, 0.01f) << "it looks up at 45 degrees";

  // With the mask cleared, the same target also levels the roll, from 20 degrees to 0.
  look.lockEulerAnglesMask = 0;
  Step();
  EXPECT_NEAR(eye.transform().eulerAngles().z, 0, 0.01f);
}

TEST_F(EffectsTest, TheShaderPagesButtonsSwitchTheSixKeywordsAndTheLevelOfDetail) {
  constexpr std::array kKeywords{"SPLAT_NORMAL_OFF", "GLOBAL_NORMAL_OFF", "_GI_OFF",
                                 "_METALLIC_OFF",    "_SPEC_OFF",         "_FRESNEL_OFF"};
  auto& tool = Node::Create("Profiler").AddComponent<ProfileTool>();
  tool._IsOpen = true;
  tool._ToolBarSelect = 2;
  engine::Graphics& graphics = engine::State<engine::Graphics>();
  // Takes a snapshot of which of the six keywords are on. The set is sorted, as the set difference
  // below requires.
  const auto switchedOn = [&] {
    std::set<std::string> on;
    for (const char* keyword : kKeywords) {
      if (graphics.keywords.Has(keyword)) on.insert(keyword);
    }
    return on;
  };
  Step();

  // Click down the window, below its toolbar, and note what each click changes.
  std::set<std::string> switched;
  std::set<int> levels;
  const int height = engine::State<engine::Screen>().height;
  // Starts 60 pixels down to miss the toolbar, and moves by 8 so that the test needs no button
  // positions. Touches count y from the bottom, hence height - fromTop: on a screen 600 high the
  // first press is at y = 540. Press and lift each get a frame of their own.
  for (int fromTop = 60; fromTop < height; fromTop += 8) {
    const std::set<std::string> before = switchedOn();
    engine::State<engine::Input>().FeedTouch(0, {300, static_cast<float>(height - fromTop)});
    Step();
    engine::State<engine::Input>().FeedLift(0);
    Step();
    // Keeps the keywords found in just one of the two snapshots, so switching on and switching off
    // both count. A button that is hit twice flips its keyword back, but the keyword stays in
    // `switched`.
    std::ranges::set_symmetric_difference(before, switchedOn(), std::inserter(switched, switched.end()));
    levels.insert(graphics.maximumShaderLod);
  }
  // If a press had landed on another toolbar entry, the clicks after it would have tested the
  // wrong page.
  EXPECT_EQ(tool._ToolBarSelect, 2);
  EXPECT_EQ(switched, std::set<std::string>(kKeywords.begin(), kKeywords.end()));
  EXPECT_TRUE(levels.contains(100) && levels.contains(200));
}

TEST_F(EffectsTest, ATintChangesTheSharedMaterialAndNotTheCallersOwnCopy) {
  const auto shared = std::make_shared<engine::Material>(engine::Shader::Find("Unlit/Color"));
  shared->SetColor("_Tintcolor", engine::Color::White());
  Node& node = Spawn(R"({"components": [{"type": "Engine.ParticleRenderer"}, {"type": "RendererMaterialContro"}]})");
  auto& renderer = *node.GetComponent<engine::ParticleRenderer>();
  renderer.SetSharedMaterial(shared);
  Step();

  auto& control = *node.GetComponent<RendererMaterialContro>();
  // The tint goes to the shared material, while the offset in the next call goes to the renderer's
  // own copy. The copy must already exist by now, or it would take over the new tint instead of
  // white.
  control.UpdateTextureTintColor(1, 0, 0, 0.5f);
  control.UpdateTextureOffsetValue(0.25f, 0);
  const auto own = renderer.material();
  ASSERT_NE(own, shared);
  EXPECT_EQ(shared->GetColor("_Tintcolor"), (engine::Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(own->GetColor("_Tintcolor"), engine::Color::White());
  EXPECT_EQ(own->GetTextureOffset("_ParticleTexture"), engine::Vector2(0.25f, 0));
  EXPECT_EQ(shared->GetTextureOffset("_ParticleTexture"), engine::Vector2());
}

TEST_F(EffectsTest, TheSectionTimerIsSilentUntilSwitchedOnAndThenReportsEverySectionItHasSeen) {
  CustomProfile::BeginProfile("draw");
  CustomProfile::EndProfile();
  // This end has no matching begin. While the timer is off, that must not be logged as an error.
  CustomProfile::EndProfile();
  CustomProfile::EndFrame();
  EXPECT_EQ(CustomProfile::GetProfileResult(), "");
  EXPECT_THAT(TakeErrors(), IsEmpty());

  // The switch is negative: false turns the timer on.
  engine::State<CustomProfile::Switches>().disableCustomProfile = false;
  CustomProfile::BeginProfile("draw");
  CustomProfile::BeginProfile("sort");
  CustomProfile::EndProfile();
  CustomProfile::EndProfile();
  CustomProfile::EndFrame();
  // The second frame has only "sort", which shows that a section seen earlier stays in the report
  // with a time of zero.
  CustomProfile::BeginProfile("sort");
  CustomProfile::EndProfile();
  CustomProfile::EndFrame();
  // Draw had no time in the last frame; the times have three decimals.
  const std::string result = CustomProfile::GetProfileResult();
  EXPECT_THAT(result, testing::StartsWith("\n[draw]:0.000ms\n[sort]:"));
  EXPECT_THAT(result, testing::EndsWith("ms\n"));
  // Three digits after the point put the "m" of "ms\n" four places behind it, and that "m" is
  // third from the end. In "0.012ms\n", 8 characters long, the point is at 1 and 1 + 4 = 8 - 3.
  EXPECT_EQ(result.find('.', result.find("[sort]:")) + 4, result.size() - 3);

  // Two different mistakes give one error each: an end without a begin, and a section still open
  // when the frame ends.
  CustomProfile::EndProfile();
  CustomProfile::BeginProfile("left open");
  CustomProfile::EndFrame();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Stack error in profile!"), HasSubstr("Stack error in profile!")));
}

}  // namespace
}  // namespace testing_support
