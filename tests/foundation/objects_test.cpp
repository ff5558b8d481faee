/*
 * Checks helpers for scene trees, flat fields, bit sums, wired-in properties, object factories and
 * frame counting against a live engine world. The tree tests share a fixture that spawns the same
 * small hierarchy anew for each test, so a test may move or destroy nodes without touching the
 * next. The remaining tests spawn or create what they need themselves. Tests that destroy a node
 * run Step before they look at what is left.
 */
#include "engine/physics/colliders.h"
#include "engine/render/renderer.h"
#include "foundation/objects/engine_utils.h"
#include "foundation/objects/factories.h"
#include "foundation/objects/fps_counter.h"
#include "foundation/objects/script_props_proxy.h"
#include "support/world_test.h"

namespace {

using namespace engine;
using testing::ElementsAre, testing::StartsWith, testing::ThrowsMessage;
using namespace GameBase::UtilsExt::EngineUtils;
using namespace GameCore::FactoryExt;
using testing_support::Near;

class TreeTest : public testing_support::WorldTest {
 protected:
  Transform& At(std::string_view path) const { return *root.Find(path); }

  // Takes lists of Ref as well as of raw pointers, since it needs only `->name()`. Each name is
  // followed by a space, so an expected text ends in one too.
  template <class List>
  static std::string Names(const List& found) {
    std::string names;
    for (const auto& component : found) names += component->name() + " ";
    return names;
  }

  // The names and flags are chosen to tell the searches apart: BtnOff matches "btn" first but is
  // inactive, BtnIcon matches below another match, and OkBTN differs in case and has its collider
  // only on its child Hit.
  Transform& root = Spawn(R"({"name": "Root", "scale": [2, 4, 2], "components": [{"type": "BoxCollider"}], "children": [
      {"name": "BtnOff", "active": false, "components": [{"type": "BoxCollider"}]},
      {"name": "Btn", "position": [1, 1, 1], "children": [{"name": "BtnIcon", "components": [{"type": "MeshRenderer"}]}]},
      {"name": "Bar", "components": [{"type": "BoxCollider"}], "children": [
          {"name": "OkBTN", "children": [{"name": "Hit", "components": [{"type": "BoxCollider"}]}]}]}]})")
                        .transform();
};

TEST_F(TreeTest, PathsAndDepthsCountFromAnAncestor) {
  Transform& hit = At("Bar/OkBTN/Hit");
  // The path leaves out the ancestor itself. Btn is not above Hit, so the second path runs from
  // the top of the tree.
  EXPECT_EQ(GetHierarchyPathFrom(hit, At("Bar")), "OkBTN/Hit");
  EXPECT_EQ(GetHierarchyPathFrom(hit, At("Btn")), "Root/Bar/OkBTN/Hit");
  // The depth counts the nodes in between: only OkBTN lies between Hit and Bar, which gives 1. A
  // node measured from itself gives -1.
  EXPECT_EQ(GetHierarchyDepthFrom(hit, At("Bar")), 1);
  EXPECT_EQ(GetHierarchyDepthFrom(hit, hit), -1);
  EXPECT_EQ(GetParentTrans(hit, "ar").get(), &At("Bar"));
}

TEST_F(TreeTest, SearchesByName) {
  // Takes backslashes as separators and finds inactive nodes, but the path must start at a top
  // node, so "BtnOff" alone finds nothing.
  EXPECT_EQ(Find("Root\\BtnOff").get(), &At("BtnOff"));
  EXPECT_FALSE(Find("BtnOff"));
  EXPECT_EQ(GetChildByName(root, "ar")->name(), "Bar");
  // Ignores case and passes over the inactive BtnOff, although it comes first.
  EXPECT_EQ(FindChildContainsString(root, "BTN")->name(), "Btn");
  // Btn is skipped because there is no box collider on it or below it. OkBTN has none of its own
  // either and is accepted for the one on Hit.
  EXPECT_EQ(FindChildContainsStringWithBoxCollider(root, "btn")->name(), "OkBTN");
  std::vector<Ref<Transform>> found;
  FindAllChildContainsString(root, "btn", found);
  // BtnIcon is absent because the search does not go below a match.
  EXPECT_EQ(Names(found), "Btn OkBTN ");
  EXPECT_EQ(RequireChildTransform(root, "Bar/OkBTN").name(), "OkBTN");
  EXPECT_EQ(RequireChildTransform(root, "Bar/None").name(), "Bar/None");
}

TEST_F(TreeTest, WalksTakeTheLastChildFirstAndSurviveErrorsAndEachOther) {
  // The error leaves the walk halfway, and the walk below must still start from a clean state.
  EXPECT_THROW(WalkHierarchy(root, [](Transform& trans) { return trans.name() == "Bar" ? throw Error("") : true; }),
               Error);
  std::vector<Transform*> visited;
  WalkHierarchy(root, [&](Transform& trans) {
    visited.push_back(&trans);
    // A second search runs inside the visitor, so the two must not share their list of nodes still
    // to visit. The last argument makes the search ignore case.
    EXPECT_TRUE(SearchHierarchy(root, "okbtn", true));
    return trans.name() != "Bar";
  });
  // Returning false at Bar keeps the walk out of OkBTN and Hit but lets it go on to Bar's
  // siblings. Inactive nodes are visited too.
  EXPECT_EQ(Names(visited), "Root Bar Btn BtnIcon BtnOff ");
  EXPECT_FALSE(SearchHierarchy(root, "okbtn", false));
}

TEST_F(TreeTest, ComponentSearchesHeedDepthAndFilterAndSkipTheRootGoingUp) {
  EXPECT_EQ(Names(GetComponentsInChildren<BoxCollider>(root, 1)), "Root BtnOff Bar ");
  // The filter names the nodes to leave out, but not what is below them: Bar's own collider is
  // dropped and Hit's is kept.
  EXPECT_EQ(
      Names(GetComponentsInChildren<BoxCollider>(root.node(), [](Transform& trans) { return trans.name() == "Bar"; })),
      "Root BtnOff Hit ");
  EXPECT_FALSE(GetComponentInChildren<Renderer>(root, 1));
  EXPECT_TRUE(GetComponentInChildren<Renderer>(root, 2));
  // Root has a collider as well, but going up stops short of the topmost node. That is also why
  // Btn, with only Root above it, finds none.
  EXPECT_EQ(Names(*GetAllComponentsFromParents<BoxCollider>(At("Bar/OkBTN/Hit").node())), "Hit Bar ");
  EXPECT_FALSE(GetNearestComponentFromParents<BoxCollider>(At("Btn").node()));
  EXPECT_FALSE(GetAllComponentsFromParents<BoxCollider>(nullptr));
}

// Each of these used to go down a level at a time on the call stack, which a chain this deep overflows.
TEST_F(TreeTest, SearchesGoDownAChainDeeperThanTheCallStack) {
  constexpr int kDepth = 300'000;
  Node* bottom = &root.node();
  for (int level = 0; level < kDepth; ++level) {
    Node& link = Node::Create("link");
    link.SetParent(*bottom);
    bottom = &link;
  }
  bottom->name = "DeepBtn";
  bottom->AddComponent<BoxCollider>();

  EXPECT_EQ(FindChildContainsString(root, "deep").get(), &bottom->transform());
  EXPECT_EQ(FindChildContainsStringWithBoxCollider(root, "deepbtn").get(), &bottom->transform());
  std::vector<Ref<Transform>> found;
  FindAllChildContainsString(At("Bar"), "btn", found);
  EXPECT_EQ(Names(found), "OkBTN ");
  // Adds to the list without clearing it, so OkBTN from the previous call stays in front. The
  // chain is the fourth child of the root, hence index 3.
  FindAllChildContainsString(root.GetChild(3), "btn", found);
  EXPECT_EQ(Names(found), "OkBTN DeepBtn ");
  EXPECT_EQ(GetComponentInChildren_IgnoreActiveStatus<BoxCollider>(root.GetChild(3)).get(),
            bottom->GetComponent<BoxCollider>().get());
  // A depth of -1 means no limit: Root, BtnOff, Bar, Hit and the end of the chain make 5. The end
  // lies exactly kDepth levels down, so a limit one lower leaves 4.
  EXPECT_EQ(GetComponentsInChildren<BoxCollider>(root, -1).size(), 5u);
  EXPECT_EQ(GetComponentsInChildren<BoxCollider>(root, kDepth - 1).size(), 4u);
}

TEST_F(TreeTest, SettersReachAsFarAsAsked) {
  const auto renderer = GetComponentInChildren_IgnoreActiveStatus<Renderer>(root);
  // With true the order reaches the renderer two levels down. With false it stays at the root, so
  // the renderer keeps 3.
  SetRenderOrder(root, 3, true);
  SetRenderOrder(root, 4, false);
  EXPECT_EQ(renderer->sortingOrder, 3);
  SetLayerRecursively(root, 5);
  EXPECT_EQ(At("BtnOff").node().layer(), 5);
  // The mask has one bit per layer: 48 is 16 + 32.
  EXPECT_EQ(GetLayerMask({"UI", "Water"}), 48);

  Transform& other = Node::Create().transform();
  // Copies the position in the world, not the local one: (1, 1, 1) under the root's scale of (2,
  // 4, 2) becomes (2, 4, 2).
  CopyTransform(At("Btn"), other);
  EXPECT_THAT(other.position(), Near({2, 4, 2}));
  EXPECT_THAT(ResetLossyScale(other)->lossyScale(), Near({1, 1, 1}));
  ParentTo(std::vector<Ref<Component>>{nullptr, other}, nullptr);
  EXPECT_THAT(other.localPosition(), Near({2, 4, 2}));

  Ref<Node> handle = At("Bar").node();
  // The handle is emptied at once, but the tree is looked at only after a frame has run.
  DestroyObject(&handle);
  EXPECT_FALSE(handle);
  Step();
  EXPECT_FALSE(root.Find("Bar"));
}

TEST(Fields, IncludeTheirEdges) {
  // The corners span 4 by 2, and points on the border count as inside. The z of 9 plays no part,
  // and fewer than four corners are refused.
  const std::vector<Vector3> field{{0, 0}, {0, 2}, {-9, -9}, {4, 0}};
  EXPECT_TRUE(IsFieldAInFieldB2D(std::vector<Vector3>{{4, 2, 9}, {0, 1}}, field));
  EXPECT_FALSE(IsPointInField2D({1, 2.1f}, field));
  EXPECT_THROW(IsPointInField2D({}, std::span(field).first(3)), RangeError);
  // Splits a number into its powers of two, smallest first: 13 = 1 + 4 + 8.
  EXPECT_THAT(DecimalNumDecompse(13), ElementsAre(1, 4, 8));
}

using ObjectsTest = testing_support::WorldTest;

TEST_F(ObjectsTest, AProxyNamesWhatItsTemplateWiredIn) {
  // The file has to be there before the spawn, which wires the asset into the proxy.
  OpenFiles({{"Text/note.txt", "hello"}});
  const auto proxy = Spawn(R"({"children": [{"name": "Tip", "components": [{"type": "BoxCollider"}]}], "components": [{
      "type": "ScriptPropsProxy", "propNames": ["tip", "note", "spare"],
      "propValues": [{"object": "Tip"}, {"asset": "Text/note.txt"}]}]})")
                         .GetComponent<GameBase::EngineExt::ScriptPropsProxy>();
  EXPECT_EQ(proxy->GetGameObject("tip")->parent().get(), &proxy->node());
  EXPECT_EQ(proxy->GetObject("note").As<Resource>()->name, "note");
  // The result keeps one place per name. A value that is no collider and a name that is unknown
  // both leave theirs empty.
  const auto colliders = proxy->GetAll<BoxCollider>({"tip", "note", "unknown"});
  EXPECT_TRUE(colliders.at(0) && !colliders.at(1) && !colliders.at(2));
  // "spare" has a name but no value, since there are three names and only two values.
  EXPECT_THROW(proxy->GetObject("spare"), RangeError);
}

TEST_F(ObjectsTest, TheRegistryKeepsTheFirstFactoryOfAType) {
  EXPECT_THROW(Factory::Create<Node>(), KeyNotFoundError);
  const auto factory = std::make_shared<SceneObjectFactory>();
  Factory::Register(factory);
  Factory::Register(std::make_shared<SceneObjectFactory>());
  EXPECT_THAT(TakeErrors(), ElementsAre("[Factory] Node always exist!"));
  EXPECT_EQ(&Factory::GetFactory(*kTypeOf<Node>), factory.get());

  // The first argument is the node's name and the second a component type. Vector3 is a type but
  // no component. The count of 0 below also shows that this failed call leaves no node behind.
  EXPECT_THROW(Factory::Create<Node>(std::vector<Value>{"A", "Vector3"}), CastError);
  const Ref<Node> node = Factory::Create<Node>(std::vector<Value>{"A", "BoxCollider"});
  EXPECT_TRUE(node->name == "A" && node->GetComponent<BoxCollider>());
  factory->Destroy(node);
  Step();
  EXPECT_EQ(world().nodeCount(), 0u);
  EXPECT_THROW(ObjectFactoryGenericWarp<Material>(factory).CreateTyped({}), CastError);
}

TEST_F(ObjectsTest, MaterialsAreMadeFromOneMaterialOrShader) {
  const auto make = [](std::vector<Value> args) { return MaterialFactory().CreateTyped(args); };
  const auto original = std::make_shared<Material>();
  original->SetFloat("_Gloss", 2);
  // The copy takes over the values as they are now, so the later change to 3 does not reach it.
  const auto copy = make({original});
  original->SetFloat("_Gloss", 3);
  EXPECT_EQ(copy->GetFloat("_Gloss"), 2);
  EXPECT_THAT([&] { make({}); }, ThrowsMessage<Error>(StartsWith("[MaterialFactory]")));
  EXPECT_THAT([&] { make({Value(1)}); }, ThrowsMessage<ArgumentError>("args[0]: number"));
  EXPECT_THROW(make({Value()}), NullReferenceError);
}

TEST_F(ObjectsTest, TheFrameRateShowsOnceMoreThanHalfASecondHasPassed) {
  const auto& counter = Node::Create().AddComponent<GameBase::FPSExt::FPSCounter>();
  // Eighths and quarters are exact in binary, so the half-second limit is hit precisely. Five
  // frames leave the rate at 0, and the sixth gives 6 / 0.625: the first frame is counted but its
  // time is not. Counting then starts again, and 3 frames in 0.75 seconds give 4.
  Step(5, 0.125f);
  EXPECT_EQ(counter.fps(), 0);
  Step(1, 0.125f);
  EXPECT_FLOAT_EQ(counter.fps(), 6 / 0.625f);
  Step(3, 0.25f);
  EXPECT_FLOAT_EQ(counter.fps(), 4);
}

}  // namespace
