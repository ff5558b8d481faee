/*
 * Builds small scenes of colliders and bodies, steps the fixed clock and checks what casts,
 * listeners and transforms report. Casts answer at once from the current state of the nodes, while
 * contacts, triggers and forces take effect only in a fixed step. A witness component beside a
 * collider or body writes down each event it hears, and taking its notes empties them, so every
 * check covers just the steps since the last one. Expected numbers follow from the default shapes:
 * a box of side 1, and a radius of 0.5 for spheres and capsules.
 */
#include "engine/physics/physics.h"

#include <random>
#include <set>

#include "engine/physics/colliders.h"
#include "engine/physics/listeners.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::Near;

// Listens for triggers and contacts on its node and notes each event as a word and the other
// side's name, in the order of the calls.
struct Witness : Component, TriggerListener, ContactListener {
  void OnTriggerEnter(Collider& other) override { Note("enter " + other.name()); }
  void OnTriggerStay(Collider& other) override { Note("stay " + other.name()); }
  void OnTriggerExit(Collider& other) override { Note("exit " + other.name()); }
  void OnContactStay(const Contact& contact) override { Note("touch " + contact.node->name); }
  void Note(std::string what) {
    // Runs after the note is stored, inside the physics callback, so a test can change the world
    // in the middle of a step. Most tests leave it unset.
    seen.push_back(std::move(what));
    then();
  }
  std::vector<std::string> Take() { return std::exchange(seen, {}); }

  std::vector<std::string> seen;
  Callback<> then;
};

class PhysicsTest : public testing_support::WorldTest {
 protected:
  template <class T>
  T& Place(std::string name, Vector3 position) {
    Node& node = Node::Create(std::move(name));
    // The node is moved before the collider is added, so the collider never exists at the origin
    // first.
    node.transform().SetPosition(position);
    return node.AddComponent<T>();
  }
  static RigidBody& Floating(Component& on, bool kinematic = false) {
    auto& body = on.node().AddComponent<RigidBody>();
    body.useGravity = false;
    body.SetKinematic(kinematic);
    return body;
  }
  // A frame slightly longer than a fixed step, so rounding cannot leave it just short of one. Over
  // 200 frames the excess adds up to 0.02 of a step, too little for an extra one.
  void FixedSteps(int count = 1) { Step(count, Clock::kFixedStep * 1.0001f); }
};

TEST_F(PhysicsTest, ARayHitsEachShapeWhereItsNodePutsIt) {
  // Each scene comes with the z at which a ray from behind should meet it. The sphere takes the
  // largest scale for its radius, 0.5 * 4 = 2, and its centre moves to 1 * 2 = 2, so its near side
  // is at 0. The last capsule stands upright, and the x scale of 2 widens its radius to 1.
  const std::pair<const char*, float> cases[] = {
      {R"({"components": [{"type": "BoxCollider", "size": [1, 1, 2]}]})", -1},
      {R"({"rotation": [0, 90, 0], "scale": [3, 1, 1], "components": [{"type": "BoxCollider"}]})", -1.5},
      {R"({"scale": [1, 4, 2], "components": [{"type": "SphereCollider", "center": [0, 0, 1]}]})", 0},
      {R"({"components": [{"type": "CapsuleCollider", "height": 5, "axis": 2}]})", -2.5},
      {R"({"scale": [2, 1, 1], "components": [{"type": "CapsuleCollider", "height": 5}]})", -1},
  };
  for (const auto& [json, z] : cases) {
    Node& node = Spawn(json);
    // The direction has length 2, yet the distance below comes out in world units: the ray's
    // length does not scale it.
    const auto hit = Physics::Raycast({{0, 0, -500}, {0, 0, 2}});
    ASSERT_TRUE(hit) << json;
    EXPECT_THAT(hit->point, Near({0, 0, z}, 5e-3f)) << json;
    EXPECT_THAT(hit->normal, Near({0, 0, -1}, 0.02f)) << json;
    EXPECT_NEAR(hit->distance, 500 + z, 5e-3) << json;
    EXPECT_NEAR(hit->collider->bounds().min().z, z, 1e-4) << json;
    // Otherwise this shape would stand in the way of the next case's ray.
    DestroyImmediate(node);
  }

  auto& ground = Place<MeshCollider>("ground", {0, 2, 0});
  ground.SetMesh(Mesh::Shape("Plane"));
  ground.transform().SetLocalScale({10, 1, 10});
  // Scaled by ten, the plane reaches x = 4 but not x = 6.
  EXPECT_THAT(Physics::Linecast({4, 5, 3}, {4, -5, 3}).value().point, Near({4, 2, 3}));
  EXPECT_FALSE(Physics::Linecast({6, 5, 3}, {6, -5, 3}));
}

TEST_F(PhysicsTest, CastsRespectMasksLengthsAndEveryChangeAtOnce) {
  auto& far = Place<BoxCollider>("far", {0, 0, 10});
  auto& close = Place<BoxCollider>("close", {0, 0, 5});
  close.node().SetLayer(4);
  const Ray ray{{}, Vector3::Forward()};
  const auto hit = [](const std::optional<RayHit>& found) { return found ? found->collider->name() : ""; };

  EXPECT_EQ(hit(Physics::Raycast(ray)), "close");
  EXPECT_EQ(hit(Physics::Raycast(ray, kInfinity, LayerBit(0))), "far");
  // The near face of the closer box is at 4.5, just out of reach.
  EXPECT_EQ(hit(Physics::Raycast(ray, 4.4f)), "");
  // The line begins inside the closer box, and a cast does not report a shape it starts in.
  EXPECT_EQ(hit(Physics::Linecast({0, 0, 5}, {0, 0, 20})), "far");
  EXPECT_EQ(hit(Physics::Linecast({}, {})), "");
  const auto all = Physics::RaycastAll(ray);
  ASSERT_EQ(all.size(), 2);
  EXPECT_EQ(hit(all[0]), "close");
  EXPECT_EQ(Lua("return Engine.Physics.Linecast(Engine.Vector3(0, 0, 20), Engine.Vector3(0, 0, 0)).node.name"), "far");

  // No step is run between these changes and the casts. At x = 2 the box spans 1.5 to 2.5 and
  // misses the ray; widened to 5 it spans -0.5 to 4.5 and is hit again.
  close.transform().SetPosition({2, 0, 5});
  EXPECT_EQ(hit(Physics::Raycast(ray)), "far");
  close.SetSize({5, 1, 1});
  EXPECT_EQ(hit(Physics::Raycast(ray)), "close");
  close.SetEnabled(false);
  // A cast without a mask passes over layer 2.
  far.node().SetLayer(2);
  EXPECT_EQ(hit(Physics::Raycast(ray)), "");
}

TEST_F(PhysicsTest, AKinematicBodyEntersStaysInAndLeavesATrigger) {
  auto& area = Place<BoxCollider>("area", {});
  area.SetSize({4, 4, 4});
  area.SetTrigger(true);
  auto& walker = Place<BoxCollider>("walker", {9, 0, 0});
  Floating(walker, true);
  // It lies inside the trigger from the start but has no body, and neither witness ever mentions
  // it.
  Place<BoxCollider>("scenery", {});
  auto& ofArea = area.node().AddComponent<Witness>();
  auto& ofWalker = walker.node().AddComponent<Witness>();
  FixedSteps();

  // The area reaches 2 from its centre and the walker 0.5, so they overlap below a distance of
  // 2.5: 1.2 is inside and 2.6 outside. Two steps inside give an enter and a stay; of the two
  // outside, only the first has an exit to tell.
  walker.transform().SetPosition({1.2f, 0, 0});
  FixedSteps(2);
  walker.transform().SetPosition({2.6f, 0, 0});
  FixedSteps(2);
  EXPECT_THAT(ofArea.Take(), ElementsAre("enter walker", "stay walker", "exit walker"));
  EXPECT_THAT(ofWalker.Take(), ElementsAre("enter area", "stay area", "exit area"));

  area.transform().SetPosition({3, 0, 0});
  // The walker is destroyed during its own enter event. The two steps after that must bring
  // neither a stay nor an exit for it.
  ofArea.then = [&] { DestroyImmediate(walker.node()); };
  FixedSteps(3);
  EXPECT_THAT(ofArea.Take(), ElementsAre("enter walker"));
}

TEST_F(PhysicsTest, BodiesMovedByTheirNodesStayInContactAndGainNoSpeed) {
  for (const bool kinematic : {false, true}) {
    auto& fish = Place<CapsuleCollider>("fish", {0, 0, -3});
    auto& feed = Place<SphereCollider>("feed", {});
    const RigidBody& body = Floating(fish, kinematic);
    Floating(feed, kinematic);
    auto& witness = fish.node().AddComponent<Witness>();
    FixedSteps(2);
    EXPECT_THAT(witness.Take(), IsEmpty());

    for (int i = 0; i < 3; ++i) {
      // Both radii are 0.5, so at 0.9 apart they overlap by 0.1. The fish is put back each time
      // because a dynamic pair is pushed apart during the step.
      fish.transform().SetPosition(feed.transform().position() + Vector3{0, 0, -0.9f});
      FixedSteps();
    }
    EXPECT_THAT(witness.Take(), ElementsAre("touch feed", "touch feed", "touch feed"));
    // Being pushed out of an overlap shifts a body but must not leave it with speed. Only the
    // dynamic feed is shifted; a kinematic one stays where its node put it.
    EXPECT_THAT(body.velocity, Near({}));
    EXPECT_EQ(feed.transform().position().z > 0.01, !kinematic);
    DestroyImmediate(fish.node());
    DestroyImmediate(feed.node());
  }
}

TEST_F(PhysicsTest, TouchesLastWhileNothingMovesAndChangeWithTheOneSolidThatDoes) {
  auto& fish = Place<CapsuleCollider>("fish", {0, 0, -0.9f});
  auto& feed = Place<SphereCollider>("feed", {});
  Floating(fish, true);
  Floating(feed, true);
  auto& witness = fish.node().AddComponent<Witness>();
  // Nothing moves during these steps, yet each one reports the touch anew.
  FixedSteps(3);
  EXPECT_THAT(witness.Take(), ElementsAre("touch feed", "touch feed", "touch feed"));

  feed.transform().SetPosition({0, 5, 0});
  FixedSteps(2);
  EXPECT_THAT(witness.Take(), IsEmpty());

  // One that comes or goes where nothing else moves.
  auto& seed = Place<SphereCollider>("seed", {});
  Floating(seed, true);
  FixedSteps(2);
  EXPECT_THAT(witness.Take(), ElementsAre("touch seed", "touch seed"));
  // The destroyed solid was the only one touching, and its touch must end although the fish has
  // not moved.
  DestroyImmediate(seed.node());
  FixedSteps();
  EXPECT_THAT(witness.Take(), IsEmpty());

  feed.transform().SetPosition({});
  FixedSteps();
  EXPECT_THAT(witness.Take(), ElementsAre("touch feed"));
}

TEST_F(PhysicsTest, ListenersThatComeOrGoWhileSolidsTouchAreHeardFromTheNextStep) {
  auto& fish = Place<CapsuleCollider>("fish", {0, 0, -0.9f});
  auto& feed = Place<SphereCollider>("feed", {});
  Floating(fish, true);
  Floating(feed, true);
  // The two already touch before anyone listens, so the witness added next joins a contact that is
  // under way.
  FixedSteps();
  auto& first = fish.node().AddComponent<Witness>();
  FixedSteps();
  EXPECT_THAT(first.Take(), ElementsAre("touch feed"));

  auto& second = feed.node().AddComponent<Witness>();
  // Only the component goes; the fish stays and keeps touching, now heard from the feed's side.
  DestroyImmediate(first);
  FixedSteps();
  EXPECT_THAT(second.Take(), ElementsAre("touch fish"));

  // A collider put under another body speaks for that body's node, and its listeners hear.
  Node& line = Node::Create("line");
  Floating(line.AddComponent<Witness>(), true);
  auto& lineWitness = *line.GetComponent<Witness>();
  // Without a body of its own the feed's collider belongs to the body of its new parent. Keeping
  // the world pose leaves it in contact with the fish.
  DestroyImmediate(*feed.node().GetComponent<RigidBody>());
  feed.node().SetParent(&line, Keep::WorldPose);
  FixedSteps();
  EXPECT_THAT(lineWitness.Take(), ElementsAre("touch fish"));
  // The witness on the collider's own node hears the contact as well as the one on the body's
  // node.
  EXPECT_THAT(second.Take(), ElementsAre("touch fish"));
}

TEST_F(PhysicsTest, ABodyFallsAndComesToRest) {
  Place<BoxCollider>("floor", {0, -0.5, 0}).SetSize({10, 1, 10});
  auto& ball = Place<SphereCollider>("ball", {0, 3, 0});
  ball.SetCenter({0, 1, 0});
  ball.node().AddComponent<RigidBody>();
  FixedSteps(25);
  // 25 steps are half a second, and half of 9.81 * 0.5 * 0.5 is 9.81 / 8.
  EXPECT_NEAR(ball.transform().position().y, 3 - 9.81 / 8, 0.06);
  FixedSteps(100);
  // The sphere sits 1 above its node. Resting on the floor at 0, its centre is at 0.5 and so the
  // node at -0.5.
  EXPECT_THAT(ball.transform().position(), Near({0, -0.5, 0}, 0.02f));

  auto& crate = Place<BoxCollider>("crate", {3, 2, 0});
  crate.transform().SetEulerAngles({0, 0, 30});
  crate.node().AddComponent<RigidBody>();
  FixedSteps(200);
  EXPECT_NEAR(crate.transform().position().y, 0.5, 0.02);
  // A height of 1 means it has come to lie flat: still tilted by 30 degrees, its bounds would be
  // about 1.37 high.
  EXPECT_NEAR(crate.bounds().size.y, 1, 0.02);
}

TEST_F(PhysicsTest, ForcesActForOneStepWithOrWithoutACollider) {
  for (const bool solid : {true, false}) {
    auto& collider = Place<SphereCollider>("feed", {});
    // In the second pass the collider is disabled, and the body has to move just the same.
    collider.SetEnabled(solid);
    RigidBody& body = Floating(collider);
    body.SetMass(2);
    body.AddForce({0, -50, 0});
    body.AddForce({0, -50, 0});
    body.AddTorque({0, 10, 0});
    FixedSteps(50);
    // Two forces of 50 on a mass of 2 give 50 per second squared, which over one step of 0.02 s
    // makes a speed of 1. After 50 steps that is a distance of 1; a force that lasted longer would
    // carry it much further.
    EXPECT_THAT(body.transform().position(), Near({0, -1, 0}, 1e-3f));
    EXPECT_GT(body.transform().eulerAngles().y, 5);
    body.drag = 5;
    FixedSteps(10);
    // A drag of 5 takes 5 * 0.02 = 0.1 of the speed in each step, which leaves 0.9 to the tenth
    // power after ten.
    EXPECT_NEAR(body.velocity.y, -std::pow(0.9, 10), 1e-3);
    DestroyImmediate(body.node());
  }
}

// Its node moves a kinematic body: forces given to it are dropped, not saved up for when it is dynamic again.
TEST_F(PhysicsTest, AKinematicBodyTakesNoForceAndMovesOnceDynamicAgain) {
  RigidBody& body = Floating(Place<SphereCollider>("feed", {}), true);
  body.AddForce({0, -100, 0});
  body.SetKinematic(false);
  FixedSteps(5);
  EXPECT_THAT(body.transform().position(), Near({}, 1e-6f));

  body.AddForce({0, -100, 0});
  // Switching a dynamic body off and on keeps the force it was given, unlike turning it kinematic
  // further down.
  body.SetEnabled(false);
  body.SetEnabled(true);
  FixedSteps();
  EXPECT_LT(body.velocity.y, -1);
  body.AddForce({0, -100, 0});
  body.SetKinematic(true);
  const Vector3 stopped = body.transform().position();
  FixedSteps(5);
  EXPECT_THAT(body.transform().position(), Near(stopped, 1e-6f));
}

TEST_F(PhysicsTest, AbsurdNumbersDisturbNothingElse) {
  auto& sound = Place<BoxCollider>("sound", {0, 0, 5});
  // The odd capsules are not destroyed, so later rounds also run with those of the earlier ones in
  // the world.
  for (const float bad : {NAN, kInfinity, -1e30f, 0.f}) {
    auto& capsule = Place<CapsuleCollider>("odd", {0, 9, 0});
    RigidBody& body = Floating(capsule);
    body.SetMass(bad);
    body.AddForce({bad, 0, 0});
    body.AddTorque({bad, 0, 0});
    FixedSteps();
    capsule.SetRadius(bad);
    FixedSteps();
    capsule.SetRadius(1);
    capsule.SetCenter({bad, 0, 0});
    capsule.transform().SetLocalScale({});
    FixedSteps();
    // With 0 the ray has no direction at all, and it too finds nothing.
    EXPECT_FALSE(Physics::Raycast({{bad, -9, 0}, {bad, 0, 0}}));
    // The proof that the rest is undisturbed: an ordinary ray still finds the ordinary box.
    EXPECT_EQ(Physics::Raycast({{}, Vector3::Forward()}).value().collider.get(), &sound);
  }
}

// Many solids of mixed sizes, small ones sharing cells and large ones spanning many, moved about by their nodes, some
// of them replaced: every pair whose shapes meet is told, and no pair that is apart.
TEST_F(PhysicsTest, AmongManyMovingSolidsEveryTouchingPairIsToldAndNoOther) {
  // A fixed seed, so a failure comes back in the next run.
  std::mt19937 draw(7);
  const auto within = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(draw); };
  struct Ball {
    SphereCollider* collider;
    Witness* witness;
  };
  const auto make = [&](int i) {
    auto& ball = Place<SphereCollider>(std::to_string(i), {});
    // Ball 0 is far larger than the region the others are scattered in, the next three are
    // middling, and the rest are small.
    ball.SetRadius(i == 0 ? 30 : i < 4 ? within(3, 6) : within(0.2f, 0.7f));
    Floating(ball, true);
    return Ball{&ball, &ball.node().AddComponent<Witness>()};
  };
  std::vector<Ball> balls;
  for (int i = 0; i < 160; ++i) balls.push_back(make(i));
  const auto place = [&](bool nudge) {
    for (const Ball& ball : balls) {
      const Vector3 near = ball.collider->transform().position() + Vector3{within(-0.3f, 0.3f), 0, 0};
      // Both positions are drawn whichever is used, so a nudge uses up as many numbers as a fresh
      // placing.
      const Vector3 anywhere{within(-8, 8), within(-8, 8), within(-8, 8)};
      ball.collider->transform().SetPosition(nudge ? near : anywhere);
    }
    // With a radius of 30 its surface crosses the region at x = 4, so it touches some of the balls
    // and not others.
    balls.front().collider->transform().SetPosition({34, 0, 0});
  };

  for (int round = 0; round < 6; ++round) {
    // Some go and others come in their places.
    for (int i = 10 * round; i < 10 * round + 8 && round > 0; ++i) {
      // The newcomer takes over the index and name of the one that went, so a touch remembered for
      // the old ball would show up as a wrong one for the new.
      DestroyImmediate(balls[i].collider->node());
      balls[i] = make(i);
    }
    // Odd rounds only nudge, so many pairs carry over from the round before; even rounds scatter
    // everything anew.
    place(round % 2 == 1);
    FixedSteps();
    int touching = 0;
    for (const Ball& ball : balls) {
      const auto told = ball.witness->Take();
      const std::set<std::string> heard(told.begin(), told.end());
      for (const Ball& other : balls) {
        if (&other == &ball) continue;
        const float gap = Distance(ball.collider->transform().position(), other.collider->transform().position()) -
                          ball.collider->radius() - other.collider->radius();
        // This close to touching, rounding decides whether the pair counts, so either answer is
        // accepted.
        if (std::abs(gap) < 0.01f) continue;
        EXPECT_EQ(heard.contains("touch " + other.collider->name()), gap < 0) << ball.collider->name();
        // Each pair is counted from both sides, so the check below asks for more than ten pairs.
        // Without it, a round in which nothing touched would pass.
        touching += gap < 0;
      }
    }
    EXPECT_GT(touching, 20);
  }
}

}  // namespace
}  // namespace engine
