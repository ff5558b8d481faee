/*
 * Bakes a small yard from collider templates into a navigation mesh and runs point queries, path
 * searches and walking agents on it. The fixture puts the mesh on a surface in the test's world,
 * where the static queries and the agents find it without being handed it. Agents move only as the
 * world is stepped, so their tests set a goal, step for a known time and compare the distance
 * covered. The mesh ends some 0.4 short of walls and edges, hence expected values such as 9.6 for
 * ground that ends at 10.
 */
#include "engine/navigation/navigation.h"

#include "engine/assets/library.h"
#include "engine/navigation/nav_agent.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing_support::Near;

// A yard of 20 by 20 with a wall across x = 0 that leaves a gap beyond z = 5, and an island.
const BundleFiles kYard = {{"Scene/yard.navmesh.json", R"({"geometry": ["./ground.template.json"]})"},
                           {"Scene/ground.template.json", R"({"children": [
    {"position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]},
    {"position": [0, 0.75, -2.5], "components": [{"type": "BoxCollider", "size": [0.5, 1.5, 15]}]},
    {"position": [-5, 1, 0], "components": [{"type": "BoxCollider", "size": [3, 2, 3], "isTrigger": true}]},
    {"position": [16, -0.5, 0], "components": [{"type": "BoxCollider", "size": [4, 1, 4]}]}]})"}};

class NavigationTest : public testing_support::WorldTest {
 protected:
  // The surface is declared below but is ready here, since member initializers run before the
  // constructor's body.
  NavigationTest() { surface.mesh = OpenFiles(kYard)->Load<NavMesh>("yard"); }

  static NavAgent& Agent(Vector3 position) {
    Node& node = Node::Create();
    node.transform().SetPosition(position);
    auto& agent = node.AddComponent<NavAgent>();
    // With these an agent has its full speed and heading almost at once, so the distance walked is
    // simply speed times time.
    agent.acceleration = agent.angularSpeed = 10000;
    return agent;
  }

  NavSurface& surface = Node::Create().AddComponent<NavSurface>();
};

TEST_F(NavigationTest, FindsTheNearestPointWithinADistance) {
  EXPECT_THAT(Navigation::Nearest({-5, 3, 0}, 4).value(), Near({-5, 0, 0}, 0.05f));
  EXPECT_THAT(Navigation::Nearest({-14, 0, 0}, 10).value(), Near({-9.6f, 0, 0}, 0.2f));
  // Each axis alone is within 4 of the ground, but its corner is 4.24 away: the reach is a radius,
  // not a box.
  EXPECT_FALSE(Navigation::Nearest({-13, 0, -13}, 4));
  EXPECT_FALSE(Navigation::Nearest({NAN, 0, 0}, kInfinity));
  surface.SetEnabled(false);
  EXPECT_FALSE(Navigation::Nearest({-5, 0, 0}, 4));
}

// The search used to visit every cell of the mesh's grid within the reach, which for these took minutes.
TEST_F(NavigationTest, AnyReachAnswersAtOnce) {
  // An infinite reach finds the island's far edge from 900 km away, while a reach of 1000 falls
  // short and NaN finds nothing.
  const struct {
    Vector3 from;
    float reach;
    std::optional<Vector3> nearest;
  } cases[] = {
      {{-14, 0, 0}, 1e9f, Vector3{-9.6f, 0, 0}}, {{-14, 0, 0}, kInfinity, Vector3{-9.6f, 0, 0}},
      {{-5, 3, 0}, 1e6f, Vector3{-5, 0, 0}},     {{9e5f, 40, 0}, kInfinity, Vector3{17.6f, 0, 0}},
      {{9e5f, 40, 0}, 1e3f, std::nullopt},       {{-5, 3, 0}, NAN, std::nullopt},
  };
  for (const auto& test : cases) {
    const auto found = Navigation::Nearest(test.from, test.reach);
    ASSERT_EQ(found.has_value(), test.nearest.has_value()) << test.from.x << " " << test.reach;
    if (found) {
      EXPECT_THAT(*found, Near(*test.nearest, 0.25f)) << test.from.x << " " << test.reach;
    }
  }
}

TEST_F(NavigationTest, APathGoesRoundTheWallOrAsNearAsItCan) {
  NavPath path;
  ASSERT_TRUE(Navigation::FindPath({-5, 0, 0}, {5, 0, 0}, path));
  EXPECT_TRUE(path.complete);
  ASSERT_GE(path.corners.size(), 3);
  // The wall ends at z = 5, so the first turn after the start has to lie beyond it.
  EXPECT_GT(path.corners[1].z, 5);
  EXPECT_THAT(path.corners.back(), Near({5, 0, 0}, 0.05f));

  // No ground joins the yard to the island, so the search succeeds with a path to the yard's edge
  // and marks it incomplete. It returns false only when an end has no mesh near it, as with x = 50
  // below.
  ASSERT_TRUE(Navigation::FindPath({5, 0, 0}, {16, 0, 0}, path));
  EXPECT_FALSE(path.complete);
  EXPECT_NEAR(path.corners.back().x, 9.6, 0.2);

  ASSERT_TRUE(Navigation::FindPath({5, 1, 0}, {5, 1, 0}, path));
  EXPECT_THAT(path.corners.back(), Near({5, 0, 0}, 0.05f));
  EXPECT_FALSE(Navigation::FindPath({5, 0, 0}, {50, 0, 0}, path));
}

TEST_F(NavigationTest, BakedBytesRepeatLoadAloneAndAreChecked) {
  const std::string baked = State<Library>().Bake("Scene/yard.navmesh.json");
  EXPECT_EQ(baked, State<Library>().Bake("Scene/yard.navmesh.json"));
  // The new bundle holds the baked bytes without the ground template, so loading them cannot
  // depend on the geometry they came from.
  EXPECT_TRUE(Bundle::FromFiles({{"b.navmesh.json", baked}})->Load<NavMesh>("b")->Nearest({5, 0, 0}, 1));

  for (const std::string& bad :
       {baked.substr(0, baked.size() / 2), baked.substr(0, 9), std::string(R"({"geometry": []})")}) {
    EXPECT_FALSE(Bundle::FromFiles({{"bad.navmesh.json", bad}})->Load<NavMesh>("bad"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("bad.navmesh.json")));
  }
}

TEST_F(NavigationTest, AnAgentWalksItsPathAtItsSpeed) {
  NavAgent& agent = Agent({-5, 1, 0});
  agent.speed = 2;
  EXPECT_FALSE(agent.SetDestination({50, 0, 0}));
  ASSERT_TRUE(agent.SetDestination({5, 0, 0}));
  const float length = agent.RemainingDistance();
  // About 6.9 to the wall's end, 1.3 past it and 6.9 back.
  EXPECT_NEAR(length, 15.2, 0.6);
  Step(30);
  // Thirty steps make one second, which at speed 2 takes 2 off the path.
  EXPECT_NEAR(agent.RemainingDistance(), length - 2, 0.01);
  EXPECT_THAT(agent.transform().forward(), Near(agent.velocity() / 2, 0.01f));

  agent.isStopped = true;
  Step(30);
  EXPECT_NEAR(agent.RemainingDistance(), length - 2, 0.01);
  agent.isStopped = false;
  // At most 13.8 is left, and 7 seconds at speed 2 cover 14.
  StepSeconds(7);
  EXPECT_THAT(agent.transform().position(), Near({5, 0, 0}, 0.05f));
  EXPECT_EQ(agent.RemainingDistance(), 0);

  agent.stoppingDistance = 1;
  agent.SetDestination({5, 0, 3});
  StepSeconds(2);
  EXPECT_LE(agent.RemainingDistance(), 1);
  // It starts from z = 0 and halts 1 short of the goal at 3.
  EXPECT_NEAR(agent.transform().position().z, 2, 0.01);
}

TEST_F(NavigationTest, AnAgentKeepsToTheMeshAndFollowsItsNode) {
  NavAgent& agent = Agent({-2, 0, 0});
  agent.Move({4, 0, 0});
  // The move would end at x = 2, behind the wall, but stops at the mesh's edge before it.
  EXPECT_NEAR(agent.transform().position().x, -0.6, 0.2);

  agent.SetDestination({5, 0, -5});
  agent.transform().SetPosition({5, 0, -3});
  // Moving the node keeps the destination, and the distance is measured from the new place without
  // a step.
  EXPECT_NEAR(agent.RemainingDistance(), 2, 0.01);

  agent.transform().SetPosition({80, 0, 0});
  Step();
  EXPECT_FALSE(agent.isOnMesh());
  EXPECT_FALSE(agent.SetDestination({5, 0, 0}));
  agent.SetEnabled(false);
  agent.transform().SetPosition({5, 1, 5});
  // A disabled agent does not take to the mesh even when its node is put over it; enabling it does
  // that and sets the node down on the ground.
  EXPECT_FALSE(agent.isOnMesh());
  agent.SetEnabled(true);
  EXPECT_THAT(agent.transform().position(), Near({5, 0, 5}, 0.05f));

  DestroyImmediate(surface);
  Step();
  EXPECT_FALSE(agent.isOnMesh());
}

TEST_F(NavigationTest, AgentsGiveWayUnlessAvoidanceIsOff) {
  const NavAgent& standing = Agent({5, 0, 0});
  // The standing agent is halfway along the straight path. Without avoidance the walker passes
  // through it; with avoidance it keeps more than 0.9 away and must still arrive. Each walker is
  // destroyed after its run so that it cannot get in the way of the next.
  for (const NavAvoidance avoidance : {NavAvoidance::None, NavAvoidance::Fine}) {
    NavAgent& agent = Agent({5, 0, -6});
    agent.avoidance = avoidance;
    agent.SetDestination({5, 0, 6});
    float closest = kInfinity;
    for (int i = 0; i < 240; ++i, Step()) {
      closest = std::min(closest, Distance(agent.transform().position(), standing.transform().position()));
    }
    EXPECT_EQ(closest > 0.9, avoidance != NavAvoidance::None) << closest;
    EXPECT_THAT(agent.transform().position(), Near({5, 0, 6}, 0.05f));
    DestroyImmediate(agent.node());
  }
}

}  // namespace
}  // namespace engine
