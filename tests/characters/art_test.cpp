/*
 * Covers the tools of the art scenes: the effect player, the Lua driver, the clamping of the
 * camera pitch and the path finding harness. HarnessTest puts an angler with a navigation agent in
 * the yard, feeds touches and keys into the engine's input state, and watches position, animator
 * flag and marker as frames pass. The last test calls the harness's movement methods directly
 * instead. Input has to be fed before the Step that is to react to it.
 */
#include "characters/art/character_ctrl_drive_lua.h"
#include "characters/art/fx_player.h"
#include "characters/art/test_path_finding.h"
#include "characters/characters_test.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "player/register_types.h"
#include "shell/script/lua_scr_manager.h"
#include "shell/timers/global_timer.h"

namespace testing_support {
namespace {

TEST_F(CharactersTest, AnFxPlayerFollowsOnItsFreeAxesForItsFrames) {
  Node& fx = Spawn(R"({"position": [0, 7, 0], "children": [{"name": "Lead", "position": [1, 2, 3]}],
                       "components": [{"type": "FXPlayer", "duration": 3, "target": "Lead", "lockY": true}]})");
  Step(2);
  // x and z are taken from Lead, while the locked y stays at the player's own 7. The duration
  // counts frames: the node is still active after two and switched off by the third.
  EXPECT_THAT(fx.transform().localPosition(), Near({1, 7, 3}));
  EXPECT_TRUE(fx.activeSelf());
  Step();
  EXPECT_FALSE(fx.activeSelf());
}

TEST_F(CharactersTest, AnArtDriverWithoutItsRootCanvasStartsNoScripts) {
  ConnectServices();
  // The art scene's driver brings the timer hub of the run, so the one that start-up gave this world goes.
  engine::DestroyImmediate(driver().GetComponent<GlobalTimer>());
  Spawn(R"({"name": "ArtDriver", "components": [{"type": "ArtHelper.CharacterCtrlDriveLua"}]})");
  EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("'ArtDriver' has no child 'GuiRootCanvas'")));
  EXPECT_EQ(LuaScrManager::Instance().GetMainState(), nullptr);
}

TEST(CameraPitch, IsClampedOnBothSidesOfLevel) {
  // Angles run from 0 to 360, so high ones mean looking the other way from level: 340 counts as
  // -20 and is raised to -5, while 357 counts as -3, is within the limits and comes back as 357.
  // At 330 the angle is still taken as too large and becomes 30.
  for (const auto& [pitch, clamped] : {std::pair{10, 10}, {31, 30}, {330, 30}, {340, -5}, {357, 357}}) {
    EXPECT_EQ(Avatar::ClampCameraPitch(pitch, -5, 30), clamped) << pitch;
  }
}

class HarnessTest : public CharactersTest {
 protected:
  HarnessTest() {
    Node& view = *OpenYard().FindChild("View");
    // The tag makes this the camera that a search for the main camera finds.
    view.tag = "MainCamera";
    camera = view.GetComponent<engine::Camera>();
    Node& avatar = NewCharacter("angler").Avatar()->node();
    avatar.transform().SetPosition({-3, 0, -2});
    // The agent is added before the harness, which walks by it.
    avatar.AddComponent<engine::NavAgent>();
    harness = avatar.AddComponent<Avatar::TestPathFinding>();
    Step(10);
  }

  bool IsRunning() const { return harness->node().GetComponent<engine::Animator>()->GetBool("IsMove"); }
  // The height is dropped, so that expected spots can be given on the ground plane.
  Vector3 Spot() const { return harness->transform().position().WithY(0); }

  // Made by its initializer, which runs before the constructor's body, so the marker exists when
  // the harness is added.
  Node& marker = Node::Create("MouseClickPointLight");
  Ref<engine::Camera> camera;
  Ref<Avatar::TestPathFinding> harness;
};

TEST_F(HarnessTest, AClickWalksThereWithTheCameraBehind) {
  EXPECT_FALSE(marker.activeSelf());
  auto& input = engine::State<engine::Input>();
  // The ground point is projected to the screen, so the touch lands where its ray leads back to
  // that point.
  input.FeedTouch(0, camera->WorldToScreenPoint({-4, 0, 2}).xy());
  input.FeedLift(0);
  Step(3);
  EXPECT_TRUE(harness->IsMoving() && IsRunning() && marker.activeSelf());
  Step(90);
  EXPECT_FALSE(harness->IsMoving() || IsRunning());
  EXPECT_THAT(Spot(), Near({-4, 0, 2}, 0.25f));
  const engine::Transform& eye = camera->transform();
  // Ten units along the camera's view lies a point 3 above the character. Together with the equal
  // yaw below, this puts the camera behind it.
  EXPECT_THAT(eye.position() + eye.forward() * 10, Near(harness->transform().position() + Vector3{0, 3, 0}, 0.01f));
  EXPECT_NEAR(eye.eulerAngles().y, harness->transform().eulerAngles().y, 0.1f);
}

TEST_F(HarnessTest, TheKeysWalkForward) {
  engine::State<engine::Input>().FeedKey(engine::Key('w'), true);
  Step(3);
  EXPECT_TRUE(IsRunning());
  // Three frames with the key held lead from z -2 to z 0, with x unchanged.
  EXPECT_THAT(Spot(), Near({-3, 0, 0}, 0.01f));
}

// The keys give the agent no path, and that is no arrival: a halt would release the agent that is held here.
TEST_F(HarnessTest, AWalkByTheKeysIsNotHaltedOnTheWay) {
  auto& agent = *harness->node().GetComponent<engine::NavAgent>();
  agent.isStopped = true;
  engine::State<engine::Input>().FeedKey(engine::Key('w'), true);
  Step(3);
  EXPECT_TRUE(harness->IsMoving() && IsRunning());
  EXPECT_TRUE(agent.isStopped);
}

TEST_F(HarnessTest, TheDebugPathCanBeWalkedCornerByCorner) {
  harness->DoStartAutoFindPath({3, 0, 2});
  // DoMove has no corners to follow until DrawDebugPath has run, and throws before that.
  EXPECT_THROW(harness->DoMove(), engine::Error);
  harness->DrawDebugPath();
  // The limit of 100 ends the loop with a failed check instead of a hang if the walk does not
  // arrive.
  for (int i = 0; i < 100 && harness->IsMoving(); ++i) harness->DoMove();
  EXPECT_FALSE(harness->IsMoving());
  EXPECT_THAT(Spot(), Near({3, 0, 2}));
  EXPECT_EQ(TakeErrors().front(), "path index = 1");
}

}  // namespace
}  // namespace testing_support
