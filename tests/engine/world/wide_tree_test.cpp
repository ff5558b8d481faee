#include <algorithm>
#include <functional>
#include <random>
#include <unordered_map>

#include "support/world_test.h"

namespace engine {
namespace {

// Wide enough that finding and closing up a child's place among its siblings, at every step, takes minutes.
constexpr int kWidth = 200'000;

/// A parent with many children, an empty node to move them to, and what is done with them.
struct Siblings {
  Node& parent;
  Node& other;
  std::vector<Ref<Node>> children;
};

struct Shape {
  const char* name;
  std::function<void(Siblings&)> change;
  /// The places of the children that stay with the parent, in the order they have there, and of those that the other
  /// node holds.
  std::function<std::vector<int>()> staying, moved = [] { return std::vector<int>{}; };
};

std::vector<int> Count(int from, int to, int step = 1) {
  std::vector<int> places;
  for (int place = from; step > 0 ? place < to : place > to; place += step) places.push_back(place);
  return places;
}

const Shape kShapes[] = {
    {"DestroyedFirstFirst",
     [](Siblings& s) {
       for (const Ref<Node>& child : s.children) DestroyImmediate(child);
     },
     [] { return Count(0, 0); }},
    {"DestroyedLastFirst",
     [](Siblings& s) {
       for (auto child = s.children.rbegin(); child != s.children.rend(); ++child) DestroyImmediate(*child);
     },
     [] { return Count(0, 0); }},
    {"DestroyedFromTheMiddleOut",
     [](Siblings& s) {
       for (int i = kWidth / 2; i < kWidth; ++i) DestroyImmediate(s.children[i]);
       for (int i = kWidth / 2 - 1; i >= kWidth / 4; --i) DestroyImmediate(s.children[i]);
     },
     [] { return Count(0, kWidth / 4); }},
    {"DestroyedEverySecond",
     [](Siblings& s) {
       for (int i = 0; i < kWidth; i += 2) DestroyImmediate(s.children[i]);
     },
     [] { return Count(1, kWidth, 2); }},
    {"DestroyedAtTheEndOfTheFrame",
     [](Siblings& s) {
       for (int i = 0; i < kWidth; i += 2) Destroy(s.children[i]);
       World::Current().Step(1.f / 30);
     },
     [] { return Count(1, kWidth, 2); }},
    {"DestroyedAsTheFirstChildInTurn",
     [](Siblings& s) {
       while (s.parent.childCount() > kWidth / 2) DestroyImmediate(&s.parent.GetChild(0));
     },
     [] { return Count(kWidth / 2, kWidth); }},
    {"DestroyedAsTheLastChildInTurn",
     [](Siblings& s) {
       while (s.parent.childCount() > kWidth / 2) DestroyImmediate(&s.parent.GetChild(s.parent.childCount() - 1));
     },
     [] { return Count(0, kWidth / 2); }},
    {"MadeRootsFirstFirst",
     [](Siblings& s) {
       for (int i = 0; i < kWidth; i += 2) s.children[i]->SetParent(nullptr);
     },
     [] { return Count(1, kWidth, 2); }},
    {"MovedFirstFirst",
     [](Siblings& s) {
       for (int i = 0; i < kWidth; i += 2) s.children[i]->SetParent(&s.other);
     },
     [] { return Count(1, kWidth, 2); }, [] { return Count(0, kWidth, 2); }},
    {"MovedLastFirst",
     [](Siblings& s) {
       for (int i = kWidth - 1; i >= 0; i -= 2) s.children[i]->SetParent(&s.other);
     },
     [] { return Count(0, kWidth, 2); }, [] { return Count(kWidth - 1, -1, -2); }},
    {"PutFirstInTurn",
     [](Siblings& s) {
       for (const Ref<Node>& child : s.children) child->SetAsFirstSibling();
     },
     [] { return Count(kWidth - 1, -1, -1); }},
    {"PutLastInTurn",
     [](Siblings& s) {
       for (const Ref<Node>& child : s.children) child->SetAsLastSibling();
     },
     [] { return Count(0, kWidth); }},
    {"TakenFromTheMiddleReadingIndexes",
     [](Siblings& s) {
       // Each time the one at a middle index, and the index of another there: both used to close up every hole.
       for (int taken = 0; taken < kWidth / 2; ++taken) {
         Node& watched = *s.children[3 * kWidth / 4 + 5];
         ASSERT_EQ(watched.siblingIndex(), 3 * kWidth / 4 + 5 - taken);
         ASSERT_EQ(&s.parent.GetChild(watched.siblingIndex()), &watched);
         Node& taking = s.parent.GetChild(kWidth / 4);
         taken % 2 ? DestroyImmediate(&taking) : taking.SetParent(&s.other);
       }
     },
     [] {
       std::vector<int> staying = Count(0, kWidth / 4);
       for (const int place : Count(3 * kWidth / 4, kWidth)) staying.push_back(place);
       return staying;
     },
     [] { return Count(kWidth / 4, 3 * kWidth / 4, 2); }},
    {"CycledThroughTheMiddleReadingIndexes",
     [](Siblings& s) {
       // The one at a middle index goes last, three and a half times round the rest, reading indexes in between.
       constexpr int kRest = kWidth - kWidth / 4;
       for (int step = 0; step < 3 * kRest + kRest / 2; ++step) {
         Node& taking = s.parent.GetChild(kWidth / 4);
         taking.SetParent(&s.other);
         ASSERT_EQ(s.parent.GetChild(kWidth / 4).siblingIndex(), kWidth / 4);
         taking.SetParent(&s.parent);
         ASSERT_EQ(taking.siblingIndex(), kWidth - 1);
       }
     },
     [] {
       std::vector<int> staying = Count(0, kWidth / 4);
       for (const int place : Count(kWidth / 4 + (kWidth - kWidth / 4) / 2, kWidth)) staying.push_back(place);
       for (const int place : Count(kWidth / 4, kWidth / 4 + (kWidth - kWidth / 4) / 2)) staying.push_back(place);
       return staying;
     }},
    {"RiffledIntoTheMiddle",
     [](Siblings& s) {
       // The second half goes between the children of the first, each a place further on: every move lands in the
       // middle of the list, where closing it up moved all the children behind.
       for (int i = 0; i < kWidth / 2; ++i) s.children[kWidth / 2 + i]->SetSiblingIndex(2 * i + 1);
     },
     [] {
       std::vector<int> riffled;
       for (int i = 0; i < kWidth / 2; ++i) riffled.insert(riffled.end(), {i, kWidth / 2 + i});
       return riffled;
     }},
    {"PutSecondFromTheLast",
     [](Siblings& s) {
       // Each goes to one place, and all that come after it move on a place there.
       for (int i = kWidth - 1; i > 0; --i) s.children[i]->SetSiblingIndex(1);
     },
     [] { return Count(0, kWidth); }},
    {"PutFirstWhileOthersAreDestroyed",
     [](Siblings& s) {
       for (int i = 0; i < kWidth; i += 2) {
         DestroyImmediate(s.children[i]);
         s.children[i + 1]->SetSiblingIndex(0);
       }
     },
     [] { return Count(kWidth - 1, 0, -2); }},
};

class WideTree : public testing_support::WorldTest, public testing::WithParamInterface<Shape> {};

/// The places that the children of `node` had in `children`.
std::vector<int> PlacesOf(const Node& node, const std::vector<Ref<Node>>& children) {
  std::unordered_map<const Node*, int> places;
  for (int place = 0; place < kWidth; ++place) places[children[place].get()] = place;
  std::vector<int> found;
  for (const Node* child : node.children()) found.push_back(places.at(child));
  return found;
}

TEST_P(WideTree, ChildrenAreTakenOutAndPutInPlaceInTimeInProportionToTheirNumber) {
  Siblings s{Node::Create("parent"), Node::Create("other"), {}};
  for (int place = 0; place < kWidth; ++place) {
    Node& child = Node::Create("child");
    child.SetParent(&s.parent);
    s.children.emplace_back(&child);
  }
  GetParam().change(s);

  EXPECT_EQ(PlacesOf(s.parent, s.children), GetParam().staying());
  EXPECT_EQ(PlacesOf(s.other, s.children), GetParam().moved());
  for (const Node* node : {&s.parent, &s.other}) {
    for (int index = 0; index < node->childCount(); ++index) {
      ASSERT_EQ(node->GetChild(index).siblingIndex(), index);
      ASSERT_EQ(&node->GetChild(index), node->children()[index]);
    }
  }
  int destroyed = 0;
  for (const Ref<Node>& child : s.children) destroyed += !child;
  const int roots = static_cast<int>(world().roots().size());
  EXPECT_EQ(destroyed + s.parent.childCount() + s.other.childCount() + roots - 2, kWidth);
}

INSTANTIATE_TEST_SUITE_P(Shapes, WideTree, testing::ValuesIn(kShapes),
                         [](const testing::TestParamInfo<Shape>& shape) { return shape.param.name; });

using SiblingOrder = testing_support::WorldTest;

/// Children moved to random places, to either end, and taken away while others come, each step checked against a
/// plain list of them.
TEST_F(SiblingOrder, RandomMovesKeepTheOrderThatAPlainListKeeps) {
  std::mt19937 random(31);
  const auto pick = [&](std::size_t count) { return std::uniform_int_distribution<std::size_t>(0, count - 1)(random); };
  Node& parent = Node::Create("parent");
  Node& other = Node::Create("other");
  std::vector<Node*> expected;
  const auto add = [&] {
    Node& child = Node::Create("child");
    child.SetParent(&parent);
    expected.push_back(&child);
  };
  for (int i = 0; i < 3'000; ++i) add();

  for (int step = 0; step < 60'000; ++step) {
    const std::size_t from = pick(expected.size());
    Node* const moved = expected[from];
    expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(from));
    switch (pick(8)) {
      case 0:
        pick(2) ? DestroyImmediate(moved) : moved->SetParent(&other);
        add();
        break;
      case 1:
        moved->SetAsFirstSibling();
        expected.insert(expected.begin(), moved);
        break;
      case 2:
        moved->SetAsLastSibling();
        expected.push_back(moved);
        break;
      default: {
        const std::size_t to = pick(expected.size() + 1);
        moved->SetSiblingIndex(static_cast<int>(to));
        expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(to), moved);
      }
    }
    const std::size_t watched = pick(expected.size());
    ASSERT_EQ(expected[watched]->siblingIndex(), static_cast<int>(watched)) << "step " << step;
    ASSERT_EQ(&parent.GetChild(static_cast<int>(watched)), expected[watched]) << "step " << step;
    if (step % 997 == 0) {
      ASSERT_TRUE(std::ranges::equal(parent.children(), expected)) << "step " << step;
    }
  }
  EXPECT_TRUE(std::ranges::equal(parent.children(), expected));
}

int destroyedAtTheEnd = 0;

using WideRoots = testing_support::WorldTest;

TEST_F(WideRoots, AWorldEndsWithManyRootsAndSiblingsAliveAndRunsEveryHook) {
  struct Counted : Component {
    void OnDestroy() override { ++destroyedAtTheEnd; }
  };
  Node& parent = Node::Create("parent");
  for (int place = 0; place < kWidth; ++place) {
    Node& child = Node::Create("child");
    if (place % 2) child.SetParent(&parent);
    child.AddComponent<Counted>();
  }
  Restart();
  EXPECT_EQ(destroyedAtTheEnd, kWidth);
  EXPECT_EQ(world().nodeCount(), 0u);
}

}  // namespace
}  // namespace engine
