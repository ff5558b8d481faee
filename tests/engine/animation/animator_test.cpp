/*
 * Drives a small animator graph, a clip player and a spring bone on a three-node rig and checks
 * the poses, states and events that come out. The fixture loads the graph and wires the listener
 * before each test, so a test begins in "Right", the first state of the first layer. Time moves
 * either by frames of 1/30 second through Step or by exact seconds through the animator's Update,
 * and Update(0) applies a change without moving time.
 */
#include "engine/animation/animator.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/spring_bone.h"
#include "engine/core/describe.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing_support::Near;

// Receives the "Mark" event that the clips and states call. A test can replace onMark to run its
// own code in the middle of an update.
struct Listener : Component {
  Callback<> onMark;
};

// The three position clips each move Bone along an axis of their own (right x, high y, deep z), so
// a blended position shows the share of each clip. Turn has a track for Tip alone.
const BundleFiles kFiles = {
    {"a/right.clip.json", R"({"nodes": {"Bone": {"position": [[0, [0, 0, 0]], [1, [10, 0, 0]]]}},
                              "events": [{"time": 0.5, "call": "Mark"}]})"},
    {"a/high.clip.json", R"({"nodes": {"Bone": {"position": [[0, [0, 4, 0]]]}}, "length": 1})"},
    {"a/deep.clip.json", R"({"nodes": {"Bone": {"position": [[0, [0, 0, 8]]]}}, "length": 1})"},
    {"a/turn.clip.json", R"({"nodes": {"Tip": {"rotation": [[0, [0, 350, 0]], [1, [0, 30, 0]]]}}})"},
    {"a/graph.animator.json", R"({
      "parameters": {"Pace": 1, "Mix": 0, "Up": false, "Go": "trigger"},
      "states": [{"name": "Right", "clip": "./right.clip.json", "speedParameter": "Pace"},
                 {"name": "High", "clip": "./high.clip.json"},
                 {"name": "Turn", "clip": "./turn.clip.json", "loop": false, "events": [{"time": 0, "call": "Mark"}]},
                 {"name": "Blend", "blend": {"parameter": "Mix", "clips": [[2, "./deep.clip.json"], [0, "./high.clip.json"]]}},
                 {"name": "Hold"}],
      "transitions": [{"from": "Right", "to": "High", "when": ["Up", "Mix < 1"], "duration": 0.5},
                      {"to": "Turn", "when": ["Go"]},
                      {"from": "Turn", "to": "Hold", "after": 1}],
      "layers": [{"weight": 0.5, "states": [{"name": "Off"}, {"name": "Deep", "clip": "./deep.clip.json"}]}]})"}};

class AnimatorTest : public testing_support::WorldTest {
 protected:
  static void SetUpTestSuite() {
    // The check keeps the type from being registered twice when the suite runs again in the same
    // process.
    if (!kTypeOf<Listener>)
      Types().Component<Listener>("Test.Listener").Handler("Mark", [](Listener& self) { self.onMark(); });
  }
  AnimatorTest() {
    animator.SetGraph(files->Load<AnimatorGraph>("graph"));
    listener.onMark = [this] { ++marks; };
  }

  std::shared_ptr<Bundle> files = OpenFiles(kFiles);
  // Bone rests at z = -1, a position that no clip gives it, so a return to rest cannot be mistaken
  // for a played pose.
  Node& node = Spawn(
      R"({"name": "Actor", "children": [{"name": "Bone", "position": [0, 0, -1], "children": [{"name": "Tip", "position": [0, 1, 0]}]}]})");
  Transform& bone = *node.transform().Find("Bone");
  Transform& tip = *bone.Find("Tip");
  Animator& animator = node.AddComponent<Animator>();
  Listener& listener = node.AddComponent<Listener>();
  int marks = 0;
};

TEST_F(AnimatorTest, LoopsAtItsSpeedAndCallsEventsOnceAPass) {
  Step(6);
  EXPECT_THAT(bone.localPosition(), Near({2, 0, 0}));
  animator.speed = 2;
  animator.SetFloat("Pace", 2);
  // The first 6 frames gave 0.2 of a pass. These 18 frames are 0.6 s at 2 x 2 = 4 times the speed,
  // which adds 2.4: at 2.6 passes x is 6, and the event has fired at 0.5, 1.5 and 2.5.
  Step(18);
  EXPECT_THAT(bone.localPosition(), Near({6, 0, 0}, 1e-3f));
  EXPECT_NEAR(animator.CurrentState().normalizedTime, 2.6, 1e-4);
  EXPECT_EQ(marks, 3);
}

TEST_F(AnimatorTest, FindsItsBonesPastAChainDeeperThanTheCallStack) {
  Node* bottom = &node;
  for (int level = 0; level < 300'000; ++level) {
    Node& link = Node::Create("Link");
    link.SetParent(*bottom);
    // The chain must come before Bone among the children, so that a depth-first search goes down
    // all 300,000 links first. A search that called itself for each level would run out of stack.
    if (level == 0) link.SetAsFirstSibling();
    bottom = &link;
  }
  Step(6);
  EXPECT_THAT(bone.localPosition(), Near({2, 0, 0}));
}

TEST_F(AnimatorTest, ATransitionWaitsForItsConditionsAndBlends) {
  animator.SetBool("Up", true);
  animator.SetFloat("Mix", 1);
  // Up holds but "Mix < 1" fails at exactly 1, and a transition needs all of its conditions.
  animator.Update(0.25);
  EXPECT_FALSE(animator.IsInTransition());
  animator.SetFloat("Mix", 0);
  // Right is now at 0.5 s, x = 5, and the blend that begins in this same update is 0.25 s into its
  // 0.5 s. Halfway between (5, 0, 0) and (0, 4, 0) is (2.5, 2, 0). The state being left stays the
  // current one until the blend ends.
  animator.Update(0.25);
  EXPECT_THAT(bone.localPosition(), Near({2.5, 2, 0}));
  EXPECT_EQ(animator.CurrentStateName(), "Right");
  EXPECT_EQ(animator.CurrentTransition().toHash, NameHash("High"));
  animator.Update(0.25);
  EXPECT_THAT(bone.localPosition(), Near({0, 4, 0}));
  EXPECT_TRUE(animator.CurrentState().IsName("High"));
  EXPECT_EQ(animator.CurrentTransition().duration, 0);
}

TEST_F(AnimatorTest, ATriggerIsUsedOnceAndLeftNodesGoBackToRest) {
  animator.Update(0.1f);
  animator.SetTrigger("Go");
  // The transition to Turn names no "from", so it also leaves Right, and without a duration it is
  // immediate. The one mark is Turn's own event at time 0. Tip turns the short way from 350 to 30
  // degrees, so halfway is 10, not 190.
  animator.Update(0.5);
  EXPECT_FALSE(animator.GetBool("Go"));
  EXPECT_EQ(marks, 1);
  EXPECT_NEAR(tip.localEulerAngles().y, 10, 0.01);
  EXPECT_THAT(bone.localPosition(), Near({0, 0, -1}));
  // Another 20 frames bring Turn to about 1.17 s, past its "after" of 1. Hold has no clip, and Tip
  // keeps the angle at which Turn ended.
  Step(20);
  EXPECT_EQ(animator.CurrentStateName(), "Hold");
  EXPECT_NEAR(tip.localEulerAngles().y, 30, 0.01);
}

TEST_F(AnimatorTest, BlendsByParameterAndByLayer) {
  animator.Play("Blend");
  // The clips are listed out of order, at 2 and 0. Mix 0.5 lies a quarter of the way up, giving
  // 3/4 of y = 4 and 1/4 of z = 8; values outside the range take the nearest clip.
  for (const auto& [mix, position] : {std::pair<float, Vector3>{-1, {0, 4, 0}}, {0.5, {0, 3, 2}}, {9, {0, 0, 8}}}) {
    animator.SetFloat("Mix", mix);
    animator.Update(0);
    EXPECT_THAT(bone.localPosition(), Near(position));
  }
  animator.Play("High");
  // Without a layer argument the state is found in the second layer, whose weight of 0.5 mixes it
  // evenly with High below.
  animator.Play("Deep");
  animator.Update(0);
  EXPECT_EQ(animator.CurrentStateName(1), "Deep");
  EXPECT_THAT(bone.localPosition(), Near({0, 2, 4}));
}

TEST_F(AnimatorTest, PlayGoesOnUnlessGivenATimeAndWorksWhileDisabled) {
  Step(6);
  animator.Play("Right");
  EXPECT_NEAR(animator.CurrentState().normalizedTime, 0.2, 1e-4);
  Lua("local a = Engine.Node.Find('Actor'):GetComponent('Animator') a:Play(Engine.Animator.NameHash('Right'), -1, 0.7) "
      "a:Update(0)");
  EXPECT_THAT(bone.localPosition(), Near({7, 0, 0}));

  animator.SetEnabled(false);
  animator.Play("High");
  Step();
  EXPECT_THAT(bone.localPosition(), Near({7, 0, 0}));
  animator.SetEnabled(true);
  Step();
  EXPECT_THAT(bone.localPosition(), Near({0, 4, 0}));
  // Deactivating the node returns the graph to its first state, whereas disabling the component
  // above kept the state that was played.
  node.SetActive(false);
  EXPECT_EQ(animator.CurrentStateName(), "Right");

  EXPECT_FALSE(animator.Play("Deep", 0));
  animator.SetFloat("Unknown", 1);
  EXPECT_EQ(animator.GetFloat("Unknown"), 0);
  EXPECT_EQ(animator.CurrentState(7).nameHash, 0);
}

TEST_F(AnimatorTest, AnEventMayPullEverythingAway) {
  // The handler runs inside the animator's own update, enters it again and then destroys the node
  // under it. From then on node, animator and listener refer to dead objects, so the test reads
  // marks alone.
  listener.onMark = [this] {
    ++marks;
    animator.SetGraph(nullptr);
    animator.Update(1);
    DestroyImmediate(node);
  };
  Step(40);
  EXPECT_EQ(marks, 1);
}

TEST_F(AnimatorTest, ABoneThatDiesIsLeftAloneAndTheOthersGoOn) {
  animator.SetTrigger("Go");
  animator.Update(0.5);
  // Turn is still playing and its single track drives Tip, so the next update meets a dead bone.
  DestroyImmediate(tip.node());
  animator.Update(0.1f);
  animator.Play("Right", 0, 0.5f);
  animator.Update(0);
  EXPECT_THAT(bone.localPosition(), Near({5, 0, 0}));
  // Other objects' deaths do not change what the rig knows of its own bones.
  DestroyImmediate(listener);
  animator.Update(0.1f);
  EXPECT_THAT(bone.localPosition(), Near({6, 0, 0}));
}

TEST_F(AnimatorTest, MistakesInTheFilesAreNamed) {
  const std::tuple<std::string, const char*, const char*> cases[] = {
      {"bad.animator.json", R"({"states": []})", "at least one state"},
      {"bad.animator.json", R"({"states": [{"name": "A"}], "transitions": [{"to": "B"}]})", "no state \"B\""},
      {"bad.animator.json", R"({"states": [{"name": "A"}], "transitions": [{"to": "A", "when": ["!x"]}]})",
       "no parameter"},
      {"bad.animator.json", R"({"states": [{"name": "A", "clip": null}]})", "clip"},
      {"bad.clip.json", R"({"nodes": {"A": {"scale": [[1, [1, 1, 1]], [0, [1, 1, 1]]]}}})", "in order"},
  };
  for (const auto& [path, json, problem] : cases) {
    EXPECT_FALSE(Bundle::FromFiles({{path, json}})->Load<Resource>("bad"));
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(path), HasSubstr(problem))));
  }
}

TEST_F(AnimatorTest, AClipPlayerPlaysOnceAndHoldsTheLastPose) {
  // The animator has to go first, or it would drive Bone as well as the player.
  DestroyImmediate(animator);
  auto& player = node.AddComponent<ClipPlayer>();
  player.clip = files->Load<AnimationClip>("right");
  player.clips = {files->Load<AnimationClip>("high")};
  player.Play();
  Step(40);
  EXPECT_FALSE(player.isPlaying());
  EXPECT_THAT(bone.localPosition(), Near({10, 0, 0}));
  EXPECT_EQ(marks, 1);

  player.loop = true;
  EXPECT_TRUE(player.Play("high"));
  Step(40);
  EXPECT_TRUE(player.isPlaying());
  EXPECT_THAT(bone.localPosition(), Near({0, 4, 0}));
}

TEST_F(AnimatorTest, ASpringBoneTrailsAndSettles) {
  DestroyImmediate(animator);
  auto& spring = node.AddComponent<SpringBone>();
  spring.SetRoot(bone);
  Step();
  node.transform().Translate({0.5, 0, 0});
  Step();
  // Tip sits one unit above Bone. A frame after the 0.5 shift it has covered less than half the
  // way, yet its distance from Bone is unchanged.
  EXPECT_LT(tip.position().x, 0.25);
  EXPECT_NEAR(Distance(tip.position(), bone.position()), 1, 1e-4);
  StepSeconds(3);
  EXPECT_THAT(tip.position(), Near({0.5, 1, -1}, 0.01f));

  node.transform().Translate({0.5, 0, 0});
  Step();
  // Letting go of the root puts the chain back in its rest pose at once, without another step.
  spring.SetRoot(nullptr);
  EXPECT_THAT(tip.position(), Near({1, 1, -1}));
}

}  // namespace
}  // namespace engine
