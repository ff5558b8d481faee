#include <algorithm>

#include "support/world_test.h"

namespace engine {
namespace {

using testing_support::Child;
using testing_support::Near;

/// The hooks of Counted that have run, across worlds.
struct HookCounts {
  int enabled = 0;
  int destroyed = 0;
} counts;

class Counted : public Component {
  void OnEnable() override { ++counts.enabled; }
  void OnDestroy() override { ++counts.destroyed; }
};

// Deep enough that walking up from every node, or a call a level, takes minutes or ends the program.
constexpr int kDepth = 64'000;

class DeepTree : public testing_support::WorldTest {
 protected:
  DeepTree() { counts = {}; }

  /// A chain of nodes, each with a Counted, and its deepest node.
  static Node& Chain(Node& top, int depth) {
    Node* deepest = &top;
    top.AddComponent<Counted>();
    for (int level = 1; level < depth; ++level) {
      Node& next = Node::Create("link");
      next.SetParent(deepest, Keep::LocalPose);
      next.transform().SetLocalPosition({0, 1, 0});
      next.AddComponent<Counted>();
      deepest = &next;
    }
    return *deepest;
  }
};

TEST_F(DeepTree, AChainIsDestroyedWithEveryHookInTimeInProportionToItsDepth) {
  Node& top = Node::Create("top");
  Chain(top, kDepth);
  EXPECT_EQ(counts.enabled, kDepth);
  DestroyImmediate(&top);
  EXPECT_EQ(counts.destroyed, kDepth);
  EXPECT_EQ(world().nodeCount(), 0u);
}

TEST_F(DeepTree, AHookThatMovesNodesOutOfTheDoomedTreeSavesThem) {
  struct Rescuer : Component {
    Ref<Node> saved;
    void OnDestroy() override { saved->SetParent(nullptr); }
  };
  Node& top = Node::Create("top");
  Node& middle = Child("middle", top);
  Node& saved = Child("saved", middle);
  saved.AddComponent<Counted>();
  const Ref<Node> lost = &Child("lost", middle);
  lost->AddComponent<Counted>();
  middle.AddComponent<Rescuer>().saved = &saved;
  DestroyImmediate(&top);
  EXPECT_EQ(counts.destroyed, 1);
  EXPECT_TRUE(saved.alive());
  EXPECT_FALSE(saved.parent());
  EXPECT_FALSE(lost);
}

TEST_F(DeepTree, TheDeepestNodeOfAChainIsPlacedInTheWorld) {
  Node& top = Node::Create("top");
  Transform& deepest = Chain(top, kDepth).transform();
  EXPECT_THAT(deepest.position(), Near({0, kDepth - 1.f, 0}, 1));
  deepest.SetPosition({3, 2, 1});
  EXPECT_THAT(deepest.localPosition(), Near({3, 3 - kDepth, 1}, 1));
  EXPECT_THAT(deepest.InverseTransformPoint({0, kDepth + 1.f, 0}), Near({-3, kDepth - 1.f, -1}, 1));
}

// Putting a node below another while keeping its place in the world, or moving it there, used to undo the pose of
// every node above it.
TEST_F(DeepTree, AChainIsBuiltAndMovedKeepingWorldPosesInTimeInProportionToItsDepth) {
  Node& top = Node::Create("top");
  std::vector<Transform*> chain{&top.transform()};
  for (int level = 1; level < kDepth; ++level) {
    Node& next = Node::Create("link");
    next.transform().SetPosition({0, static_cast<float>(level), 0});
    next.SetParent(&chain.back()->node());
    chain.push_back(&next.transform());
  }
  Transform& deepest = *chain.back();
  EXPECT_THAT(deepest.localPosition(), Near({0, 1, 0}, 0.1f));
  EXPECT_THAT(deepest.position(), Near({0, kDepth - 1.f, 0}, 1));

  // Each node moves all below it.
  for (Transform* link : chain) link->SetPosition(link->position() + Vector3{1, 0, 0});
  EXPECT_THAT(deepest.localPosition(), Near({1, 1, 0}, 0.1f));
  EXPECT_THAT(deepest.position(), Near({static_cast<float>(kDepth), kDepth - 1.f, 0}, 1));
  deepest.SetParent(&top.transform());
  EXPECT_THAT(deepest.localPosition(), Near({kDepth - 1.f, kDepth - 1.f, 0}, 1));
  EXPECT_THAT(deepest.position(), Near({static_cast<float>(kDepth), kDepth - 1.f, 0}, 1));
}

// Deep enough that walking from deep nodes to the root, as each of these did, takes well over ten minutes.
constexpr int kLongChain = 430'000;
constexpr int kPairs = 110'000;

TEST_F(DeepTree, PairsArePutBelowALongChainAndItIsTakenApartFromTheBottomUpInTimeInProportionToItsLength) {
  Node& top = Node::Create("top");
  top.KeepAcrossScenes();
  std::vector<Ref<Node>> links{&top};
  for (int level = 1; level < kLongChain; ++level) links.emplace_back(&Child("link", *links.back()));
  Node& deepest = *links.back();
  for (int pair = 0; pair < kPairs; ++pair) {
    Node& node = Node::Create("pair");
    Child("below", node);
    node.SetParent(&deepest, Keep::LocalPose);
  }
  ASSERT_EQ(deepest.childCount(), kPairs);
  // Whichever way the search goes, a node below is found.
  Node& middle = *links[kLongChain / 2];
  for (Node* below : {&deepest, &deepest.GetChild(0), &deepest.GetChild(kPairs - 1).GetChild(0)}) {
    EXPECT_THROW(top.SetParent(below), ArgumentError) << below->name;
    EXPECT_THROW(middle.SetParent(below), ArgumentError) << below->name;
  }
  EXPECT_THROW(top.SetParent(&top), ArgumentError);
  EXPECT_FALSE(top.parent());
  EXPECT_TRUE(middle.IsChildOf(top));

  // Each link stays in the scene of the tree that it leaves.
  for (auto link = links.rbegin(); link != links.rend(); ++link) (*link)->SetParent(nullptr, Keep::LocalPose);
  EXPECT_EQ(world().roots().size(), static_cast<std::size_t>(kLongChain));
  world().OpenScene("next", Node::Create("content"), LoadSceneMode::Single);
  EXPECT_TRUE(std::ranges::all_of(links, [](const Ref<Node>& link) { return static_cast<bool>(link); }));
  EXPECT_EQ(deepest.childCount(), kPairs);
}

TEST_F(DeepTree, ALongChainOfBareNodesIsTakenApartFromTheTopInTimeInProportionToItsLength) {
  std::vector<Ref<Node>> links{&Node::Create("top")};
  for (int level = 1; level < kLongChain; ++level) links.emplace_back(&Child("link", *links.back()));
  // Each link leaves with all below it, as far down as the bottom.
  for (std::size_t link = 1; link < links.size(); ++link) links[link]->SetParent(nullptr);
  EXPECT_EQ(world().roots().size(), static_cast<std::size_t>(kLongChain));
  EXPECT_TRUE(std::ranges::none_of(links, [](const Ref<Node>& link) { return link->childCount() > 0; }));
}

// A move passes over the trees below it that have no component but their transforms, and remembers them: what is
// added to them later, or put below them, is told of the next move above all the same.
TEST_F(DeepTree, WhatComesBelowATreeWithNoOneToTellHearsOfTheNextMoveAbove) {
  struct Heard : Component {
    int moves = 0;
    void OnParentChanged() override { ++moves; }
  };
  Node& top = Node::Create("top");
  Node& elsewhere = Node::Create("elsewhere");
  Node& a = Child("a", top);
  Node& c = Child("c", Child("b", a));
  a.SetParent(&elsewhere);
  a.SetParent(&top);
  const Heard& onC = c.AddComponent<Heard>();
  top.SetParent(&elsewhere);
  EXPECT_EQ(onC.moves, 1);

  Node& quiet = Child("quiet", Child("bare", top));
  top.SetParent(nullptr);
  Node& d = Node::Create("d");
  Heard& onE = Child("e", d).AddComponent<Heard>();
  d.SetParent(&quiet);
  EXPECT_EQ(onE.moves, 1);
  top.SetParent(&elsewhere);
  EXPECT_EQ(onC.moves, 3);
  EXPECT_EQ(onE.moves, 2);

  // One that is gone leaves the tree quiet again, and the one that comes after it is told.
  DestroyImmediate(&onE);
  top.SetParent(nullptr);
  const Heard& again = d.AddComponent<Heard>();
  top.SetParent(&elsewhere);
  EXPECT_EQ(again.moves, 1);
  EXPECT_EQ(onC.moves, 5);
}

TEST_F(DeepTree, AWorldEndsWithADeepChainAliveAndRunsEveryHook) {
  Chain(Node::Create("top"), kDepth);
  Restart();
  EXPECT_EQ(counts.destroyed, kDepth);
  EXPECT_EQ(world().nodeCount(), 0u);
}

}  // namespace
}  // namespace engine
