/*
 * Checks the world's basic behaviour through small trees of nodes: the order of hooks, errors
 * inside them, destruction, poses, lookup, rectangles, scenes, routines and fixed steps. Most
 * tests build nodes, act on them, step the world and compare what was recorded. Probe components
 * write their hooks to a Journal in the world's state, and reactions registered there let a test
 * act from within a hook. Routines record frame numbers in a vector instead. Reactions and
 * routines hold references to a test's locals, so those must outlive the last hook or resumption
 * that uses them.
 */
#include "support/world_test.h"

#include "engine/core/scope_exit.h"
#include "engine/world/ui_rect.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing_support::Near;

struct Journal {
  std::string text;
  /// Runs after the hook of that name has been noted.
  std::map<std::string, std::function<void(Component&)>> reactions;
};

// Notes each hook as "name.hook " and then runs the reaction registered under the same key, so a
// test can destroy, move or throw at that exact point.
class Probe : public Component {
  void Note(const std::string& hook) {
    Journal& journal = State<Journal>();
    journal.text += name() + "." + hook + " ";
    // The function is copied out of the map, so a reaction may replace its own entry while it
    // runs. A hook without a reaction gets an empty function here, which tests false.
    if (const auto reaction = journal.reactions[name() + "." + hook]) reaction(*this);
  }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnLateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

class NodeTest : public testing_support::WorldTest {
 protected:
  // Reactions capture locals of the test body, which are gone by now. Clearing them before the
  // base class is destroyed keeps a late hook from calling into them.
  ~NodeTest() override { State<Journal>().reactions.clear(); }

  static Node& Make(std::string name, Ref<Node> parent = nullptr) {
    Node& node = Node::Create(std::move(name));
    node.SetParent(parent);
    return node;
  }
  static Probe& Probed(std::string name, Ref<Node> parent = nullptr) {
    return Make(name, parent).AddComponent<Probe>();
  }
  // Empties the journal as it reads it, so each call gives only the hooks since the last one.
  static std::string Hooks() { return std::exchange(State<Journal>().text, {}); }
  static void On(const std::string& hook, std::function<void(Component&)> reaction) {
    State<Journal>().reactions[hook] = reaction;
  }
};

TEST_F(NodeTest, RunsHooksInOrder) {
  Node& node = Make("a");
  // The component is added to an inactive node, so even its create hook waits until the node is
  // activated.
  node.SetActive(false);
  const Ref<Probe> probe = node.AddComponent<Probe>();
  Step();
  EXPECT_EQ(Hooks(), "");
  node.SetActive(true);
  EXPECT_EQ(Hooks(), "a.create a.enable ");
  // Start is put off to the first step and runs once: two steps give one start but two updates.
  Step(2);
  EXPECT_EQ(Hooks(), "a.start a.update a.late a.update a.late ");
  probe->SetEnabled(false);
  Step();
  probe->SetEnabled(true);
  // Destroy only marks the node. The probe is still alive on the next line and gets one more
  // update and late update before it is disabled and destroyed within the step.
  Destroy(node);
  EXPECT_TRUE(probe);
  Step();
  EXPECT_EQ(Hooks(), "a.disable a.enable a.update a.late a.disable a.destroy ");
  EXPECT_EQ(probe, nullptr);
  EXPECT_THROW(probe->name(), NullReferenceError);
}

TEST_F(NodeTest, AnErrorEndsOnlyItsHook) {
  // Registered before the probe exists, because adding a component to an active node runs its
  // create hook at once.
  On("a.create", [](Component&) { throw ArgumentError("in create"); });
  On("a.update", [](Component&) { throw ArgumentError("in update"); });
  Probed("a");
  Probed("b");
  Step();
  // The failed create hook does not keep "a" from updating, nor does its failed update hold back
  // b.update or its own a.late.
  EXPECT_THAT(Hooks(), HasSubstr("a.update b.update a.late"));
  EXPECT_THAT(TakeErrors(), ElementsAre("in create", "in update"));
}

TEST_F(NodeTest, ShuttingDownGoesOnPastWhatEscapesAHook) {
  std::string destroyed;
  const auto note = [&destroyed](Component& self) { destroyed += self.name() + " "; };
  for (const char* name : {"first", "child", "last"}) On(std::string(name) + ".destroy", note);
  // An int is no exception type that could carry a message, hence the "no known kind" in the
  // report.
  On("broken.destroy", [](Component&) { throw 1; });
  Probed("first");
  Probed("child", Probed("broken").node());
  Probed("last");
  Restart();
  // Roots go from last to first: "last" is noted, "broken" throws, and "first" still gets its
  // hook. "child" sits below "broken" and is never noted.
  EXPECT_EQ(destroyed, "last first ");
  EXPECT_THAT(TakeErrors(), ElementsAre("While shutting down: an error of no known kind",
                                        "While shutting down: 2 nodes go without their hooks"));
}

TEST_F(NodeTest, AChainDeeperThanTheCallStackIsCopiedFoundAndDestroyed) {
  // Each link below the top adds 1 to y, so the bottom of 20,000 links lies at 19,999. The
  // absolute path names all 20,000 links, while the search from the copy leaves out the copy
  // itself and names 19,999. The script's assertions come back as error text, so an empty string
  // means that they all held.
  EXPECT_EQ(LuaError(R"(
    local depth = 20000
    local top = Engine.Node.New("link")
    local bottom = top
    for _ = 2, depth do
      local link = Engine.Node.New("link")
      link.transform:SetParent(bottom.transform, false)
      link.transform.localPosition = Engine.Vector3(0, 1, 0)
      bottom = link
    end
    bottom.tag = "Player"
    assert(bottom.transform.position.y == depth - 1)
    local copy = Engine.Instantiate(top)
    local path = "/" .. ("link/"):rep(depth - 1) .. "link"
    local found = Engine.Node.Find(path)
    assert(found and rawequal(found, bottom))
    assert(#top:GetComponentsInChildren("Engine.Transform") == depth and Engine.Node.FindWithTag("Player") == bottom)
    assert(copy.transform:Find(("link/"):rep(depth - 2) .. "link").position.y == depth - 1)
    top:SetActive(false)
    assert(not bottom.activeInHierarchy and copy:GetComponentInChildren("Engine.Transform", true))
    Engine.Destroy(top)
    Engine.Destroy(copy))"),
            "");
  // The script's Engine.Destroy calls take effect in this step, so the count can only be zero
  // after it.
  Step();
  EXPECT_EQ(world().nodeCount(), 0u);
}

TEST_F(NodeTest, HooksMayDestroyRescueAndAdd) {
  const Ref<Node> top = Probed("top").node();
  const Ref<Node> middle = Probed("middle", top).node();
  const Ref<Node> rescued = Probed("rescued", middle).node();
  // "middle" is destroyed from inside the update of "top", before its own turn to update, which is
  // why middle.update must not appear.
  On("top.update", [&](Component&) { DestroyImmediate(middle); });
  // While "middle" is going, its child is moved out, a new child is put in, and its parent, whose
  // update hook is still running, is destroyed too. Only the rescued node may remain, so "late"
  // has to go with the tree it joined.
  On("middle.destroy", [&](Component& self) {
    rescued->SetParent(nullptr);
    Make("late", self.node());
    DestroyImmediate(top);
  });
  Step();
  EXPECT_FALSE(top || middle);
  EXPECT_TRUE(rescued && rescued->activeInHierarchy());
  EXPECT_EQ(world().nodeCount(), 1u);
  EXPECT_THAT(Hooks(), testing::Not(HasSubstr("middle.update")));
}

TEST_F(NodeTest, KeepsTheWorldPoseAcrossParents) {
  Node& parent = Make("parent");
  parent.transform().SetPosition({1, 0, 0});
  parent.transform().SetEulerAngles({0, 90, 0});
  parent.transform().SetLocalScale({2, 2, 2});
  Node& child = Make("child");
  child.transform().SetPosition({3, 0, 0});

  child.SetParent(parent);
  // The child is 2 along world x from the parent. Undoing the quarter turn makes that 2 along z,
  // and dividing by the scale of 2 leaves 1.
  EXPECT_THAT(child.transform().localPosition(), Near({0, 0, 1}));
  EXPECT_THAT(child.transform().localEulerAngles(), Near({0, 270, 0}));
  EXPECT_THAT(child.transform().lossyScale(), Near({1, 1, 1}));

  const auto revision = child.transform().revision();
  parent.transform().Rotate({0, 90, 0});
  // The parent now faces half a turn round, so the local (0, 0, 1), scaled to 2, points along
  // negative z from the parent's (1, 0, 0).
  EXPECT_THAT(child.transform().position(), Near({1, 0, -2}));
  // The child's revision must change although only its parent was turned.
  EXPECT_NE(child.transform().revision(), revision);

  // A node can't go below its own child, as that would close the tree into a ring.
  EXPECT_THROW(parent.SetParent(child), ArgumentError);
  // A position that is not a number is refused with an error naming the node, and the old position
  // stays.
  child.transform().SetPosition({NAN, 0, 0});
  EXPECT_THAT(child.transform().position(), Near({1, 0, -2}));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("child")));
}

// Moves and reads are interleaved so that some nodes have been read since the last move and others
// have not. Reading only the arm between two moves of the root must not leave the nodes below it
// with an old position.
TEST_F(NodeTest, AMoveReachesEveryNodeBelowWhicheverWereReadSince) {
  Node& root = Make("root");
  Node& arm = Make("arm", root);
  Node& hand = Make("hand", arm);
  Node& finger = Make("finger", hand);
  Node& thumb = Make("thumb", hand);
  for (Node* node : {&arm, &hand, &finger, &thumb}) node->transform().SetLocalPosition({1, 0, 0});

  EXPECT_THAT(finger.transform().position(), Near({3, 0, 0}));
  root.transform().SetLocalPosition({0, 1, 0});
  EXPECT_THAT(arm.transform().position(), Near({1, 1, 0}));  // only part of the way down
  root.transform().SetLocalPosition({0, 2, 0});
  EXPECT_THAT(thumb.transform().position(), Near({3, 2, 0}));
  EXPECT_THAT(finger.transform().position(), Near({3, 2, 0}));
  hand.transform().SetLocalPosition({2, 0, 0});
  root.transform().SetLocalPosition({0, 3, 0});
  // Along x the arm gives 1, the hand now 2 and the finger 1, which makes 4; y comes from the root
  // alone.
  EXPECT_THAT(finger.transform().position(), Near({4, 3, 0}));
}

TEST_F(NodeTest, FindsByNameAndPath) {
  Node& top = Make("top");
  Make("twin", top);
  // Only the second "twin" has the leaf, so a path search must go on past the first node that
  // matches by name.
  Node& leaf = Make("leaf", Make("twin", top));
  for (const char* path : {"leaf", "twin/leaf", "/top/twin/leaf"}) EXPECT_EQ(Node::Find(path), Ref(leaf)) << path;
  EXPECT_FALSE(Node::Find("/leaf"));
  // Node::Find passes over what is inactive in the tree, while FindChild, asked from a node, still
  // finds it.
  leaf.parent()->SetActive(false);
  EXPECT_FALSE(Node::Find("leaf"));
  EXPECT_EQ(top.FindChild("twin/leaf"), Ref(leaf));
}

TEST_F(NodeTest, RectanglesFollowTheirAnchors) {
  UiRect& outer = Make("outer").AddComponent<UiRect>();
  UiRect& inner = Make("inner", outer.node()).AddComponent<UiRect>();
  inner.SetAnchorMin({0, 1});
  inner.SetAnchorMax({1, 1});
  inner.SetPivot({0, 1});
  inner.SetOffsetMin({10, -30});
  inner.SetOffsetMax({-10, -5});

  outer.SetSizeDelta({400, 200});
  // The anchors span the parent's top edge, so the width is 400 - 10 - 10 = 380 and the height -5
  // - (-30) = 25. With the pivot at the top left, the rectangle reaches from y = -25 up to 0.
  EXPECT_EQ(inner.rect(), (Rect{0, -25, 380, 25}));
  EXPECT_THAT(inner.WorldCorners()[1], Near({-190, 95, 0}));
  inner.SetLocalPosition({0, 0, 0});
  // The local origin is the middle of the outer rectangle, which lies 200 right of and 100 below
  // the top left corner that the anchor and pivot pick.
  EXPECT_EQ(inner.anchoredPosition(), (Vector2{200, -100}));
}

TEST_F(NodeTest, AScenesNodesGoWithItAndKeptOnesStay) {
  const auto content = LoadTemplate(R"({"children": [{"name": "first"}, {"name": "second"}]})");
  const Ref<Node> plain = Make("plain"), kept = Make("kept");
  kept->KeepAcrossScenes();
  world().OpenScene("lake", content->root(), LoadSceneMode::Single);
  // Opening a scene additively leaves "lake" as the one that new nodes join, so "made" goes when
  // "lake" is closed. The three nodes left are "kept" and the two of "extra".
  world().OpenScene("extra", content->root(), LoadSceneMode::Additive);
  const Ref<Node> made = Make("made");
  EXPECT_TRUE(!plain && kept);
  EXPECT_EQ(world().SceneRoots("lake")[1]->name, "second");

  EXPECT_TRUE(world().CloseScene("lake"));
  EXPECT_FALSE(made);
  EXPECT_EQ(world().nodeCount(), 3u);
}

// Each node keeps the scene of its root, so each way of moving one must hand it the scene of its new root.
TEST_F(NodeTest, ANodeGoesWithTheSceneOfTheRootItLastJoinedWhicheverWayItMoved) {
  const auto content = LoadTemplate(R"({"children": [{"name": "loaded", "children": [{"name": "inside"}]}]})");
  world().OpenScene("lake", content->root(), LoadSceneMode::Single);
  const Ref<Node> kept = &Make("kept"), plain = &Make("plain"), loaded = world().SceneRoots("lake").at(0);
  kept->KeepAcrossScenes();
  const Ref<Node> keptBelow = &Make("kept below", &Make("kept middle", kept));
  const Ref<Node> plainBelow = &Make("plain below", &Make("plain middle", plain));

  // Each entry is made in its first place here and moved below by its index. The two copies and
  // the last entry are not moved again: what counts for them is where they were made.
  const struct {
    const char* way;
    Ref<Node> node;
    bool stays;
  } moves[] = {
      {"below a kept one", &Make("moved in", plain), true},
      {"below a kept one keeping its pose", &Make("moved in posed", plain), true},
      {"out of a kept tree to a root", &Make("out", keptBelow), true},
      {"out of a kept tree below a plain one", &Make("away", kept), false},
      {"out of a loaded tree below a kept one", &Make("rescued", loaded), true},
      {"a copy below a kept one", &Instantiate(*plainBelow, kept), true},
      {"a copy of a kept one", &Instantiate(*keptBelow), false},
      {"a plain root kept, with a node below", &Make("below kept root", &Make("root kept later")), true},
      {"below a kept child that asked to be kept", &Make("below asking", plainBelow), false},
  };
  moves[0].node->SetParent(keptBelow, Keep::LocalPose);
  moves[1].node->SetParent(keptBelow, Keep::WorldPose);
  moves[2].node->SetParent(nullptr);
  moves[3].node->SetParent(plainBelow);
  moves[4].node->SetParent(kept, Keep::WorldPose);
  moves[7].node->parent()->KeepAcrossScenes();
  plainBelow->KeepAcrossScenes();  // Only a root's tree is kept.

  // Opening a single scene clears out every node that is not kept, which shows what each one
  // belonged to.
  world().OpenScene("shore", Node::Create("empty"), LoadSceneMode::Single);
  EXPECT_TRUE(kept && keptBelow && !plain && !loaded);
  for (const auto& [way, node, stays] : moves) EXPECT_EQ(static_cast<bool>(node), stays) << way;
}

// The frame is noted before the throw, so a failing run still leaves its number.
Routine Inner(std::vector<int>& frames, bool fail) {
  co_await NextFrame();
  frames.push_back(Time().frameCount());
  if (fail) throw ArgumentError("inner");
}

// The -1 is written when the routine's locals are destroyed, whether it ran out, failed or was
// stopped, so it marks the end in each case.
Routine Outer(std::vector<int>& frames, RoutineHandle other) {
  const ScopeExit ending([&frames] { frames.push_back(-1); });
  frames.push_back(Time().frameCount());
  co_await Inner(frames, false);
  co_await EndOfFrame();
  frames.push_back(Time().frameCount());
  co_await Seconds(0.09f);
  frames.push_back(Time().frameCount());
  co_await other;
  co_await Inner(frames, true);
}

Routine Sleep(float seconds) { co_await RealSeconds(seconds); }

TEST_F(NodeTest, RoutinesWaitNestAndPassErrorsOut) {
  std::vector<int> frames;
  Probe& probe = Probed("a");
  probe.SetEnabled(false);
  // Sleep is started first, as an argument, and its handle is what Outer later waits for.
  // Disabling the component does not stop its routines.
  probe.StartRoutine(Outer(frames, probe.StartRoutine(Sleep(0.29f))));
  Step(12);
  // With frames of 1/30 second, the wait of 0.09 from frame 1 takes three frames and ends in 4.
  // Sleep's 0.29 is over in frame 9, and the last Inner notes 10 before its error ends Outer.
  EXPECT_THAT(frames, ElementsAre(0, 1, 1, 4, 10, -1));
  EXPECT_THAT(TakeErrors(), ElementsAre("inner"));
}

Routine DestroysItself(Component& self, int& steps) {
  co_await NextFrame();
  DestroyImmediate(self.node());
  // Still runs after the node is gone, since a routine can only be cut off where it waits; the
  // second increment is never reached.
  ++steps;
  co_await NextFrame();
  ++steps;
}

TEST_F(NodeTest, RoutinesEndWithTheirNode) {
  std::vector<int> frames;
  int steps = 0;
  Probe& hidden = Probed("hidden");
  Probe& doomed = Probed("doomed");
  hidden.StartRoutine(Outer(frames, nullptr));
  doomed.StartRoutine(DestroysItself(doomed, steps));
  hidden.node().SetActive(false);
  Step(3);
  // Outer ran up to its first wait when it was started, and deactivating the node ended it there.
  EXPECT_THAT(frames, ElementsAre(0, -1));
  EXPECT_EQ(steps, 1);
}

/// Only has hooks that the world calls once, so it leaves every list after its first frame.
class Quiet : public Component {
 public:
  int enables = 0;

 private:
  void OnEnable() override { ++enables; }
};

TEST_F(NodeTest, AComponentThatWentIdleComesBackAndRunsRoutines) {
  Quiet& quiet = Make("a").AddComponent<Quiet>();
  // Lets the component go idle first, so that enabling it and starting routines must bring it
  // back.
  Step(2);
  quiet.SetEnabled(false);
  quiet.SetEnabled(true);
  Step(2);
  EXPECT_EQ(quiet.enables, 2);

  std::vector<int> frames;
  int steps = 0;
  quiet.StartRoutine(Outer(frames, nullptr));
  quiet.StopAllRoutines();
  quiet.StartRoutine(DestroysItself(quiet, steps));
  Step(3);
  EXPECT_EQ(steps, 1);
  // The stopped routine leaves just its first frame and the closing -1, while the one started
  // after it still runs.
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames.back(), -1);
}

TEST_F(NodeTest, FixedStepsFollowScaledTime) {
  int steps = 0;
  world().Schedule(Phase::Physics, [&] { steps += Time().deltaTime() == Clock::kFixedStep; });
  Time().SetTimeScale(0.5f);
  StepSeconds(2);
  // Two seconds at half speed are one second of scaled time, which holds 50 fixed steps. A step
  // counts only if it sees the fixed length as its delta time.
  EXPECT_EQ(steps, 50);
}

}  // namespace
}  // namespace engine
