/*
 * Tests the recycling list, its object pool, the elastic scroll view, pixel snapping, the two cell
 * groups and the button-driven strip. Most tests build a small widget tree from JSON, drive it
 * with touches, wheel events, direct calls or Lua, step some frames and compare positions, indices
 * and object counts. Lua is used where the script binding matters: for errors raised to the
 * script, callbacks and integer conversion. A drag needs a first small move before the one that is
 * measured, and scrolling and recycling are read after further steps. The numbers follow from the
 * sizes in the JSON, so a change there changes the expectations too.
 */
#include <fmt/format.h>

#include <cmath>

#include "engine/core/convert.h"
#include "engine/input/input.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/controls/control.h"
#include "scroll_fixture.h"
#include "ui/scroll/fix_scroll_rect.h"
#include "ui/scroll/gui_scroll_rect.h"
#include "ui/scroll/loop_scroll_object_pool.h"
#include "ui/scroll/optimize_scroll_pixel_perfect.h"

namespace UI::UIComponent {
namespace {

using engine::Node;
using engine::Ref;
using engine::Vector2;
using testing_support::Drag;
using testing_support::Lift;
using testing_support::ScreenCenter;
using testing_support::TouchAt;

/// Every item shows its own index in its name, the indices run on without a gap, and the content holds no more item
/// objects than the list may use, plus the one that is on its way in.
void ExpectConsistent(LoopScrollRect& list, const std::vector<int>& indices) {
  // Walks the items in list order and compares each with the one before it. The first has no
  // predecessor, so its index may be any number.
  for (std::size_t i = 0; i < indices.size(); ++i) {
    EXPECT_EQ(list.ItemGoList()[i]->name, "Item_" + std::to_string(indices[i]));
    if (i > 0) {
      EXPECT_EQ(indices[i], indices[i - 1] + 1);
    }
  }
  EXPECT_LE(list.ItemGoList().size(), 7u);
  // The hidden template is also a child of the content but is not counted, so the two numbers
  // agree only if every listed item is active and no recycled one is left active.
  EXPECT_EQ(list.activeChildCount(), static_cast<int>(list.ItemGoList().size()));
}

// A range that ends beyond `maxLoopUsedCount` makes nothing, so the first call, up to 7, is not
// heard at all. The second makes indices 0 to 5, and the callback runs once for each, after the
// item has got its name.
TEST_F(ScrollTest, AScriptCallbackHearsEachNewItemOfTheFirstBatchInOrder) {
  LoopVerticalScroll& list = ShowList();
  Lua(R"(
    heard = {}
    local list = Engine.Node.Find("List"):GetComponent("UI.UIComponent.LoopVerticalScroll")
    Extend.LuaExtend.SetLoopScrollItemIndexCallback(list, function(item, index)
      heard[#heard + 1] = item.name .. "=" .. index
    end)
    list:CreateRangeItems(0, 7)
    list:CreateRangeItems(0, 6)
  )");
  EXPECT_EQ(Lua("return table.concat(heard, ' ')").text(), "Item_0=0 Item_1=1 Item_2=2 Item_3=3 Item_4=4 Item_5=5");
  EXPECT_EQ(Indices(list), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_FALSE(list.content->node().GetChild(0).activeSelf()) << "the template stays hidden";
}

// The pool used to look through all that it held for each item it was handed, which took some twenty seconds for
// this many.
TEST_F(ScrollTest, APoolTakesEachItemOnceAndGivesBackTheLastFirstPassingOverDestroyedOnes) {
  constexpr int kItems = 100'000;
  auto& pool = Node::Create("List").AddComponent<LoopScrollObjectPool>();
  std::vector<Ref<Node>> items;
  for (int i = 0; i < kItems; ++i) items.emplace_back(Node::Create("item"));
  // Each item is handed over twice in a row. The second time must change nothing, or the count
  // would be 200,000 and an item could be given out twice.
  for (const Ref<Node>& item : items) {
    pool.AddToPool(item);
    pool.AddToPool(item);
  }
  EXPECT_EQ(pool.count(), kItems);
  EXPECT_FALSE(items[7]->activeSelf());
  EXPECT_EQ(items[7]->parent(), pool.container());

  // Destroys the item on top of the pool. The pop must pass over it and return the one below,
  // which leaves items 0 to 99,997.
  engine::DestroyImmediate(items.back());
  EXPECT_EQ(pool.PopFromPool(), items[kItems - 2]);
  // Item 0 lies at the very bottom of the pool, so this shows that a repeat is recognised wherever
  // the item is, not just at the top.
  pool.AddToPool(items[0]);
  EXPECT_EQ(pool.count(), kItems - 2);
  // An item that was popped may be handed in again: leaving the pool must also clear the mark that
  // it is held.
  pool.AddToPool(items[kItems - 2]);
  EXPECT_EQ(pool.PopFromPool(), items[kItems - 2]);
  // Stops at the first wrong item, as one slip in the order would otherwise report a failure for
  // nearly every item after it.
  for (int i = kItems - 3; i >= 0; --i) ASSERT_EQ(pool.PopFromPool(), items[i]);
  EXPECT_FALSE(pool.PopFromPool());
}

TEST_F(ScrollTest, ScrollingToTheEndAndBackRecyclesItemsWithinTheLogicalRange) {
  LoopVerticalScroll& list = ShowList();
  list.CreateRangeItems(0, 6);
  const Vector2 center = ScreenCenter(list.node());
  int objects = 0;
  // The list's indices end at 29. The cap of 60 drags ends the loop if the list stops advancing,
  // and the check after it then reports the index reached.
  for (int drag = 0; drag < 60 && Indices(list).back() < 29; ++drag) {
    Drag(center, center + Vector2{0, 150});
    Step(10);
    ExpectConsistent(list, Indices(list));
    EXPECT_LE(Indices(list).back(), 29);
    // Counts every item object in existence: those waiting in the pool node beside the list and
    // those under the content, less the template. The highest count over all drags is kept, since
    // a later one could hide a peak.
    objects = std::max(
        objects, list.node().parent()->FindChild("List_Pool")->childCount() + list.content->node().childCount() - 1);
  }
  EXPECT_EQ(Indices(list).back(), 29);
  EXPECT_LE(objects, 8) << "items are reused, not made anew";

  // The same drags the other way, which take items from the end and put them back at the front
  // until index 0 leads again.
  for (int drag = 0; drag < 60 && Indices(list).front() > 0; ++drag) {
    Drag(center, center - Vector2{0, 150});
    Step(10);
    ExpectConsistent(list, Indices(list));
  }
  EXPECT_EQ(Indices(list).front(), 0);
  StepSeconds(1);
  EXPECT_NEAR(list.content->anchoredPosition().y, 0, 1) << "the first item springs back to the top";
}

TEST_F(ScrollTest, AnItemRecycledDuringADragDoesNotMoveTheContentUnderTheFinger) {
  LoopVerticalScroll& list = ShowList();
  list.CreateRangeItems(0, 6);
  Step(2);
  // Item 4 stays in the list through the whole drag, while items 0 and 1 leave it. Its world
  // position therefore shows a jump of the content that the content's own anchored position, which
  // recycling shifts, would not tell apart.
  const Ref<Node> watched = list.ItemGoList()[4];
  const Vector2 start = ScreenCenter(list.node());
  TouchAt(start);
  TouchAt(start + Vector2{0, 8});
  // Without the new start the content would jump back by a whole item each time one leaves the top.
  for (int step = 2; step <= 30; ++step) {
    const float before = watched->transform().position().y;
    TouchAt(start + Vector2{0, 8.f * static_cast<float>(step)});
    // The finger moves 8 a step, so the item may move by 0 to 8, with 0.01 for rounding: never
    // backwards and never further than the finger.
    const float moved = watched->transform().position().y - before;
    EXPECT_GT(moved, -0.01f) << "at step " << step;
    EXPECT_LT(moved, 8.01f) << "at step " << step;
  }
  EXPECT_EQ(Indices(list).front(), 2) << "the two top items have been recycled on the way";
  Lift();
}

TEST_F(ScrollTest, ItemsComeBackFromThePoolAsTheyLeftAfterTheListMovedUnderAScaledParent) {
  Node& list = Spawn(ListJson());  // made away from the canvas, as a window is before it joins its layer
  Node& holder = engine::CreateWidgetNode("Holder", *root);
  holder.transform().SetLocalScale({0.5f, 0.5f, 1});
  // Keeping the local pose lets the list take on the holder's half scale. Keeping the world pose
  // would set a scale on the list itself to make up for it.
  list.SetParent(holder, engine::Keep::LocalPose);
  auto& scroll = *list.GetComponent<LoopVerticalScroll>();
  scroll.CreateRangeItems(0, 6);
  Step(2);
  const Vector2 center = ScreenCenter(list);
  for (int drag = 0; drag < 4; ++drag) {
    // At half scale a drag of 80 on the screen is 160 in the list's own units, more than two items
    // with their gaps.
    Drag(center, center + Vector2{0, 80});
    Step(10);
  }
  ASSERT_GT(Indices(scroll).front(), 0) << "some items have been recycled";
  for (const auto& item : scroll.ItemGoList()) {
    // An item that kept its world size on the way into the pool or out of it would come back with
    // another local scale.
    EXPECT_THAT(item->transform().localScale(), testing_support::Near({1, 1, 1})) << item->name;
  }
}

TEST_F(ScrollTest, ACallbackThatClearsItselfOrDestroysItsListIsSafe) {
  ShowList();
  Lua(R"(
    list = Engine.Node.Find("List"):GetComponent("UI.UIComponent.LoopVerticalScroll")
    heard = 0
    Extend.LuaExtend.SetLoopScrollItemIndexCallback(list, function(item, index)
      heard = heard + 1
      if index == 1 then list:SetItemIndexCallback(nil) end
    end)
    list:CreateRangeItems(0, 3)
  )");
  // The callback hears indices 0 and 1 and removes itself during the second, so index 2 is made
  // without a call.
  EXPECT_EQ(Lua("return heard").number(), 2);
  // This callback destroys the list in the middle of a batch: indices 3 to 5 are being made and
  // the list goes at 4. Whatever error the script gets is not compared; what counts is that the
  // call returns and the node is gone after some frames.
  Lua(R"(
    Extend.LuaExtend.SetLoopScrollItemIndexCallback(list, function(item, index)
      if index == 4 then Engine.Destroy(list.node) end
    end)
  )");
  LuaError("list:CreateRangeItems(3, 6)");
  Step(3);
  EXPECT_FALSE(Node::Find("List"));
  TakeErrors();
}

TEST_F(ScrollTest, RemovingAndRenumberingItemsChangesOnlyWhatTheyName) {
  LoopVerticalScroll& list = ShowList();
  int calls = 0;
  list.SetItemIndexCallback([&calls](const Ref<Node>&, int) { ++calls; });
  list.CreateRangeItems(0, 6);
  Lua(R"(list = Engine.Node.Find("List"):GetComponent("UI.UIComponent.LoopVerticalScroll"))");

  // The list's own node is not one of its items, and 6 is the first position past the last. Both
  // calls must raise an error and leave the six items alone.
  EXPECT_NE(LuaError("list:RemoveItem(Engine.Node.Find('List'), false)"), "");
  EXPECT_NE(LuaError("list:RemoveItemAt(6)"), "");
  EXPECT_EQ(list.activeChildCount(), 6);

  list.UpdateItemsIndices(10, 1, 3);
  EXPECT_EQ(Indices(list), (std::vector<int>{0, 11, 12, 13, 4, 5})) << "start index + list position";
  EXPECT_EQ(list.ItemGoList()[1]->name, "Item_11");

  const Ref<Node> removed = list.ItemGoList()[0];
  list.RemoveItemAt(0);
  EXPECT_FALSE(removed->activeSelf());
  EXPECT_EQ(list.activeChildCount(), 5);
  // With five items left, the range from 5 to 6 makes one more. Its number follows from the last
  // item's number, 5 + 1 = 6, and not from its list position, which is 5.
  list.CreateRangeItems(5, 6);
  EXPECT_EQ(list.ItemGoList().back(), removed) << "the pooled object comes back";
  EXPECT_EQ(removed->name, "Item_6");
  // Six calls for the first batch and one for the item made afterwards. Renumbering and removing
  // items do not call back.
  EXPECT_EQ(calls, 7);
}

TEST_F(ScrollTest, RenumberingAtTheEndsOfTheIntegersWrapsRound) {
  LoopVerticalScroll& list = ShowList();
  list.CreateRangeItems(0, 6);
  // An index is the start plus the list position in 32 bits: 2147483646 + 4 is 2147483650, which
  // wraps to -2147483646. The two huge counts must be cut to the items that are there; added to
  // the first position as they stand, they would overflow.
  const struct {
    int start, itemGoStart, count;
    std::vector<int> indices;
  } cases[] = {
      {2147483647, 0, 2, {2147483647, -2147483648, 2, 3, 4, 5}},
      {10, 1, 2147483647, {0, 11, 12, 13, 14, 15}},
      {2147483646, 4, 2147483647, {0, 1, 2, 3, -2147483646, -2147483645}},
  };
  for (const auto& [start, itemGoStart, count, indices] : cases) {
    // Puts the indices back to 0 to 5, since each case changes just some of them and expects the
    // rest untouched.
    list.UpdateItemsIndices(0, 0, 6);
    list.UpdateItemsIndices(start, itemGoStart, count);
    EXPECT_EQ(Indices(list), indices) << start << " " << itemGoStart << " " << count;
  }
  EXPECT_EQ(list.ItemGoList()[4]->name, "Item_-2147483646");

  // So does the number of an item made after the last.
  list.UpdateItemsIndices(2147483642, 0, 6);
  // The last item now has 2147483642 + 5 = 2147483647, so the next number wraps. The limit must be
  // raised first, or a range up to 7 would make nothing.
  list.maxLoopUsedCount = 7;
  list.CreateRangeItems(6, 7);
  EXPECT_EQ(IndexOf(list.ItemGoList().back()), -2147483648);
}

TEST_F(ScrollTest, ARangeOfMoreItemObjectsThanAListCanHoldIsRefusedBeforeAnyIsMade) {
  ShowList();
  Lua(R"(list = Engine.Node.Find("List"):GetComponent("UI.UIComponent.LoopVerticalScroll"))");
  // The cases share one list, so the limit set in the first still holds in the second. There 5 to
  // 10001 asks for 9,996 new objects and is refused all the same: the end of the range counts, not
  // its length.
  const struct {
    const char* call;
    bool refused;
  } cases[] = {
      {"list.maxLoopUsedCount = 2147483647; list:CreateRangeItems(0, 2147483647)", true},
      {"list:CreateRangeItems(5, 10001)", true},
      {"list.maxLoopUsedCount = 6; list:CreateRangeItems(0, 2147483647)", false},  // beyond the count: nothing
  };
  for (const auto& [call, refused] : cases) {
    const std::string error = LuaError(call);
    EXPECT_EQ(error.find("CreateRangeItems") != std::string::npos, refused) << call << ": " << error;
    EXPECT_EQ(Lua("return #list.ItemGoList"), engine::Value(0)) << call;
    Step(3);
  }
  // A refusal leaves the list usable: a range within the limits is still made in full.
  Lua("list.maxLoopUsedCount = 20; list:CreateRangeItems(0, 20)");
  Step(3);
  EXPECT_EQ(Lua("return #list.ItemGoList"), engine::Value(20));
}

TEST_F(ScrollTest, AnElasticDragPastTheTopStretchesByTheRubberBandAndSpringsBack) {
  Node& view = Show(R"({"name": "View", "rect": {"sizeDelta": [200, 200]},
      "components": [{"type": "Image"}, {"type": "GuiScrollRect", "content": "Content", "horizontal": false,
                      "inertia": false}],
      "children": [{"name": "Content", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                                 "sizeDelta": [0, 400]}, "components": [{"type": "Image"}]}]})");
  GuiScrollRect& scroll = *view.GetComponent<GuiScrollRect>();
  const Vector2 start = ScreenCenter(view);
  TouchAt(start);
  // This first move starts the drag. The stretch below is reckoned from here, so the next touch
  // counts as 100 and not 120.
  TouchAt(start - Vector2{0, 20});
  TouchAt(start - Vector2{0, 120});
  // 100 * 0.55 / 200 is 0.275, and (1 - 1 / 1.275) * 200 gives about 43.1. The content follows the
  // finger by less than half, and by ever less the further it is pulled; the stretch can never
  // reach the view's 200.
  const float stretch = (1 - 1 / (100 * 0.55f / 200 + 1)) * 200;
  EXPECT_NEAR(scroll.content->anchoredPosition().y, -stretch, 1e-3);
  Lift();
  StepSeconds(1);
  EXPECT_NEAR(scroll.content->anchoredPosition().y, 0, 1);

  // Reads three layout properties through the script binding at once; -1 from each makes the -3.
  EXPECT_EQ(Lua(R"(
    local scroll = Engine.Node.Find("View"):GetComponent("UI.UIComponent.GuiScrollRect")
    return scroll.minWidth + scroll.preferredHeight + scroll.layoutPriority
  )")
                .number(),
            -3);
}

TEST_F(ScrollTest, TheWheelTheNormalizedPositionAndTheGlideFollowTheirRules) {
  Node& view = Show(R"({"name": "View", "rect": {"sizeDelta": [200, 200]},
      "components": [{"type": "Image"}, {"type": "GuiScrollRect", "content": "Content", "horizontal": false,
                      "movementType": "Clamped"}],
      "children": [{"name": "Content", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                                 "sizeDelta": [0, 400]}, "components": [{"type": "Image"}]}]})");
  GuiScrollRect& scroll = *view.GetComponent<GuiScrollRect>();
  // Sends one wheel event straight to the scroll view and returns the content's height after it.
  // The calls build on each other: 0, 40, 70, then the end at 200.
  const auto wheel = [&scroll](Vector2 delta) {
    engine::PointerEvent event;
    event.scrollDelta = delta;
    scroll.OnScroll(event);
    return scroll.content->anchoredPosition().y;
  };
  // A vertical list takes the larger, sideways turn of the wheel as its own; the wheel's y is turned round.
  EXPECT_NEAR(wheel({40, -10}), 40, 1e-4);
  EXPECT_NEAR(wheel({0, -30}), 70, 1e-4);
  // Clamped: no turn of the wheel takes the content past its end.
  EXPECT_NEAR(wheel({0, -500}), 200, 1e-4);
  // The content is 400 high in a view of 200, so it can travel 200. On the vertical axis 0 stands
  // for the bottom end and 1 for the top.
  EXPECT_NEAR(scroll.NormalizedPosition(1), 0, 1e-5);
  EXPECT_NEAR(wheel({0, 500}), 0, 1e-4);
  EXPECT_NEAR(scroll.NormalizedPosition(1), 1, 1e-5);

  // A move of 0.01 or less is no move, and keeps the glide going.
  scroll.velocity = {0, 50};
  // 0.00004 of the travel of 200 is 0.008, below the threshold of 0.01. The next call asks for (1
  // - 0.25) * 200 = 150, a real move, which also stops the glide.
  scroll.SetNormalizedPosition(1 - 0.00004f, 1);
  EXPECT_NEAR(scroll.content->anchoredPosition().y, 0, 1e-4);
  EXPECT_FLOAT_EQ(scroll.velocity.y, 50);
  scroll.SetNormalizedPosition(0.25f, 1);
  EXPECT_NEAR(scroll.content->anchoredPosition().y, 150, 1e-3);
  EXPECT_FLOAT_EQ(scroll.velocity.y, 0);

  // Set free, it loses all but 0.135 of its speed in a second, and stops below one unit a second.
  scroll.movementType = engine::Scroller::MovementType::Unrestricted;
  scroll.velocity = {0, 1000};
  Step();
  // Read after the step, so that it is the length of the very frame that slowed the glide. For a
  // frame of 1/60 second the speed would fall from 1000 to about 967.
  const float seconds = engine::Time().unscaledDeltaTime();
  EXPECT_NEAR(scroll.velocity.y, 1000 * std::pow(0.135f, seconds), 1e-2);
  // Just above one, so that a single frame's slowing takes it below the limit and the speed
  // becomes exactly 0 instead of fading on.
  scroll.velocity = {0, 1.001f};
  Step();
  EXPECT_EQ(scroll.velocity.y, 0);
}

TEST_F(ScrollTest, PixelSnappingIsOffOnlyWhileTheContentMoves) {
  // The content sits under a mask inside the scroll view, as the snapping component needs both
  // above it. With `horizontal` off it works out a vertical direction.
  Node& view = Show(R"({"name": "View", "rect": {"sizeDelta": [200, 200]},
      "components": [{"type": "GuiScrollRect", "content": "Mask/Content", "horizontal": false, "inertia": false}],
      "children": [{"name": "Mask", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]},
                    "components": [{"type": "Image"}, {"type": "Mask"}],
        "children": [{"name": "Content", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                                   "sizeDelta": [0, 400]},
                      "components": [{"type": "Image"}, {"type": "UI.UIComponent.OptimizeScrollPixelPerfect"}]}]}]})");
  auto& canvas = *root->GetComponent<engine::Canvas>();
  canvas.pixelPerfect = true;
  EXPECT_EQ(Node::Find("Content")->GetComponent<OptimizeScrollPixelPerfect>()->moveDir(), MoveDirection::Vertical);
  const Vector2 start = ScreenCenter(view);
  TouchAt(start);
  TouchAt(start + Vector2{0, 20});
  TouchAt(start + Vector2{0, 60});
  // While the drag moves the content, the component overrides the canvas's setting, which was
  // turned on above, and switches snapping off.
  EXPECT_TRUE(canvas.overridePixelPerfect);
  EXPECT_FALSE(canvas.pixelPerfect);
  Lift();
  // Gives the component some frames in which the content no longer moves, so that it can drop the
  // override.
  Step(3);
  EXPECT_FALSE(canvas.overridePixelPerfect) << "at rest the canvas follows its own setting again";
}

TEST_F(ScrollTest, PixelSnappingWithoutAMaskOrAScrollViewSaysSoAndStaysIdle) {
  const struct {
    const char* tree;
    const char* error;
  } cases[] = {
      {R"({"rect": {}, "children": [{"name": "Content", "rect": {}}]})", "Mask组件"},
      {R"({"rect": {}, "components": [{"type": "Image"}, {"type": "Mask"}], "children": [{"name": "Content", "rect": {}}]})",
       "GuiScrollRect"},
  };
  for (const auto& [tree, error] : cases) {
    Node& shown = Show(tree);
    Node& content = *shown.FindChild("Content");
    auto& pixels = content.AddComponent<OptimizeScrollPixelPerfect>();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(error)));
    // Moving the content and switching the component off and on would both give it a chance to
    // start. It must keep no direction and leave the canvas alone.
    content.rect()->SetAnchoredPosition({0, 30});
    pixels.SetEnabled(false);
    pixels.SetEnabled(true);
    Step();
    EXPECT_EQ(pixels.moveDir(), MoveDirection::None);
    EXPECT_FALSE(root->GetComponent<engine::Canvas>()->overridePixelPerfect);
    engine::Destroy(shown);
    Step();
  }
}

// Builds cell groups with cells of 100 by 50 and a gap of 10, which put neighbours 110 apart in a
// row and 60 apart in a column.
class CellsTest : public ScrollTest {
 protected:
  // `children` does not count the inactive template, which is the first child and which `orgGo`
  // names by path. `Group` may be the common base class, so that one test can run over both kinds.
  template <class Group>
  Group& ShowGroup(const std::string& type, int children) {
    std::string json = R"({"name": "Group", "rect": {"pivot": [0, 1]}, "components": [{"type": ")" + type +
                       R"(", "cellSize": [100, 50], "space": 10, "orgGo": "/Template"}], "children": [
        {"name": "Template", "active": false, "rect": {}})";
    for (int i = 0; i < children; ++i) json += R"(, {"name": "Cell", "rect": {}})";
    return *Show(json + "]}").GetComponent<Group>();
  }

  // Skips hidden cells, so the length of the result is also the number of cells shown.
  static std::vector<float> Positions(const CustomLayoutGroup& group, int axis) {
    std::vector<float> positions;
    for (const auto& cell : group.cells()) {
      if (cell->node().activeSelf()) positions.push_back(cell->anchoredPosition()[axis]);
    }
    return positions;
  }
};

TEST_F(CellsTest, ARowAndAColumnPlaceFixedCellsAndSizeThemselves) {
  auto& row = ShowGroup<CustomHorizontalLayoutGroup>("CustomHorizontalLayoutGroup", 3);
  // The row lists its inactive template too, at 0: its cells follow it.
  EXPECT_EQ(Positions(row, 0), (std::vector<float>{110, 220, 330}));
  // Four listed cells, the template among them: 4 * 100 + 3 * 10.
  EXPECT_EQ(row.rect().sizeDelta().x, 430);
  engine::Destroy(row.node());
  Step();

  auto& column = ShowGroup<CustomVerticalLayoutGroup>("CustomVerticalLayoutGroup", 3);
  // Unlike the row, the column does not list its inactive template, so its first cell is at 0.
  // Three cells take 3 * 50 + 2 * 10 = 170, and the next would go at -180.
  EXPECT_EQ(Positions(column, 1), (std::vector<float>{0, -60, -120}));
  EXPECT_EQ(column.nextPosition(), -180);
  EXPECT_EQ(column.rect().sizeDelta().y, 170);
  EXPECT_EQ(column.GetHeight(), 170);
  EXPECT_EQ(column.GetIndex(column.GetCell(1)), 1);
  // The group's own node is not one of its cells, which gives -1 and no error.
  EXPECT_EQ(column.GetIndex(column.node()), -1);

  column.ShowCell(2);
  EXPECT_EQ(Positions(column, 1), (std::vector<float>{0, -60}));
  EXPECT_EQ(column.rect().sizeDelta().y, 110);
  // Shows the third cell again and makes one copy for the fourth, which brings the height to 4 *
  // 50 + 3 * 10 = 230.
  column.ShowCell(4);
  EXPECT_EQ(Positions(column, 1), (std::vector<float>{0, -60, -120, -180}));
  EXPECT_EQ(column.GetCell(3)->name, "Template") << "a copy of the template";
  EXPECT_EQ(column.rect().sizeDelta().y, 230);
}

TEST_F(CellsTest, AColumnShownWithACountBelowZeroHidesEveryCell) {
  // Scripts' integers wrap to 32 bits, so 4294967295 arrives as -1.
  const struct {
    const char* call;
    int children;
  } cases[] = {{"ShowCell(-1)", 0}, {"ShowCell(-1)", 3}, {"ShowCell(4294967295)", 3}, {"ShowCell(-2147483648)", 2}};
  for (const auto& [call, children] : cases) {
    auto& column = ShowGroup<CustomVerticalLayoutGroup>("CustomVerticalLayoutGroup", children);
    Lua(std::string(R"(Engine.Node.Find("Group"):GetComponent("CustomVerticalLayoutGroup"):)") + call);
    EXPECT_EQ(Positions(column, 1), std::vector<float>()) << call;
    // The cells are hidden and not removed, so a later, larger count can show them again.
    EXPECT_EQ(column.cells().size(), static_cast<std::size_t>(children)) << call;
    // Equal to the group's `space`, whether it has cells or not. The group made by the script
    // below has no space set and gives 0.
    EXPECT_EQ(column.GetHeight(), 10) << call;
    engine::Destroy(column.node());
    Step();
  }
  EXPECT_EQ(engine::Cast<float>(Lua(R"(local group = Engine.Node.New("x"):AddComponent("CustomVerticalLayoutGroup")
    group:ShowCell(-1) return group:GetHeight())")),
            0);
}

TEST_F(CellsTest, BothGroupsRefuseTooManyCellsAndATemplateThatHoldsThemBeforeMakingAny) {
  // A template that is the group, or holds it, would copy the group and all its cells into itself.
  // Here `Above` becomes the group's parent, so it is such a template.
  const struct {
    const char* setup;
    const char* count;
    const char* error;
  } cases[] = {
      {"", "2147483647", "ShowCell: a group holds at most 10000 cells, and 2147483647 were asked for"},
      {"", "10001", "ShowCell: a group holds at most 10000 cells"},
      {"group.orgGo = group.node", "4", "ShowCell: the cell template cannot be the group or hold it"},
      {"group.orgGo = Engine.Node.Find('Above')", "4", "ShowCell: the cell template cannot be the group or hold it"},
  };
  for (const char* type : {"CustomHorizontalLayoutGroup", "CustomVerticalLayoutGroup"}) {
    for (const auto& [setup, count, error] : cases) {
      Node& above = Show(R"({"name": "Above", "rect": {}})");
      auto& group = ShowGroup<CustomLayoutGroup>(type, 2);
      group.node().SetParent(above, engine::Keep::LocalPose);
      // Taken beforehand because the two kinds differ: the row lists the template as a cell and
      // the column does not.
      const auto cells = group.cells().size();
      EXPECT_THAT(LuaError(fmt::format(R"(local group = Engine.Node.Find("Above/Group"):GetComponent("{}") {}
                                          group:ShowCell({}))",
                                       type, setup, count)),
                  testing::HasSubstr(std::string(type) + "." + error))
          << type << " " << setup;
      EXPECT_EQ(group.cells().size(), cells) << type << " " << setup;
      // The template and two cells: the refusal must come before the first copy is made.
      EXPECT_EQ(group.node().childCount(), 3) << type << " " << setup;
      engine::Destroy(above);
      Step();
    }
  }
}

TEST_F(CellsTest, ARowShowsFewerCellsWithoutShrinkingAndCopiesTheTemplateForMore) {
  Node& group = Show(R"({"name": "Group", "rect": {"pivot": [0, 1]}, "children": [
      {"name": "A", "rect": {}}, {"name": "B", "rect": {}}, {"name": "C", "rect": {}}]})");
  Node& cellTemplate = Show(R"({"name": "Cell", "active": false, "rect": {}})");
  // Added after the cells, so it lays them out at once with a cell size and gap of zero, which
  // puts all three at 0.
  auto& row = group.AddComponent<CustomHorizontalLayoutGroup>();
  EXPECT_EQ(Positions(row, 0), (std::vector<float>{0, 0, 0})) << "created before its settings arrive";
  row.cellSize = {100, 50};
  row.space = 10;
  row.orgGo = cellTemplate;
  // Adding a cell that the group already has places it afresh and does not list it twice: three
  // cells give 3 * 100 + 2 * 10 = 320, and the next position is 330.
  for (int i = 0; i < 3; ++i) row.AddCell(*row.GetCell(i));  // places them again
  EXPECT_EQ(row.rect().sizeDelta().x, 320);
  EXPECT_EQ(row.nextPosition(), 330);

  row.ShowCell(2);
  EXPECT_EQ(Positions(row, 0), (std::vector<float>{0, 110})) << "the shown cells are not moved";
  // A row keeps its width when it shows fewer cells, where a column shrinks to the cells shown.
  EXPECT_EQ(row.rect().sizeDelta().x, 320);
  // The hidden third cell comes back and two copies are made, at 330 and 440, for a width of 5 *
  // 100 + 4 * 10 = 540.
  row.ShowCell(5);
  EXPECT_EQ(row.cells().size(), 5u);
  EXPECT_EQ(row.cells()[3]->anchoredPosition().x, 330);
  EXPECT_EQ(row.cells()[4]->anchoredPosition().x, 440);
  EXPECT_EQ(row.rect().sizeDelta().x, 540);
  EXPECT_NE(LuaError(R"(Engine.Node.Find("Group"):GetComponent("CustomHorizontalLayoutGroup"):GetCell(9))"), "");
}

// Builds a strip whose parts find each other by path: the strip names its two buttons, and the
// scroll view on the mask names the cell row as its content.
class StripTest : public ScrollTest {
 protected:
  /// A mask 250 wide at the screen's left edge over `cells` cells of 100 with gaps of 10.
  FixScrollRect& ShowStrip(int cells) {
    std::string json = R"({"name": "Strip", "rect": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5],
                          "sizeDelta": [250, 60]},
        "components": [{"type": "FixScrollRect", "btnLeft": "Left", "btnRight": "Right"}], "children": [
        {"name": "Mask", "rect": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5],
                                  "sizeDelta": [250, 60]},
         "components": [{"type": "Image"}, {"type": "RectMask"},
                        {"type": "ScrollView", "content": "Mask/Content", "vertical": false, "inertia": false}],
         "children": [{"name": "Content", "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1]},
           "components": [{"type": "CustomHorizontalLayoutGroup", "cellSize": [100, 60], "space": 10}],
           "children": [)";
    for (int i = 0; i < cells; ++i)
      json += std::string(i ? "," : "") + R"({"name": "Cell", "rect": {}, "components": [{"type": "Image"}]})";
    json += R"(]}]},
        {"name": "Left", "rect": {"anchoredPosition": [50, -80], "sizeDelta": [40, 40]},
         "components": [{"type": "Image"}, {"type": "Button"}]},
        {"name": "Right", "rect": {"anchoredPosition": [200, -80], "sizeDelta": [40, 40]},
         "components": [{"type": "Image"}, {"type": "Button"}]}]})";
    Node& strip = Show(json);
    Step();
    return *strip.GetComponent<FixScrollRect>();
  }
};

TEST_F(StripTest, TheLeftButtonSlidesTheNextCellToTheMaskEdgeAndTheButtonsFollowTheEnds) {
  FixScrollRect& strip = ShowStrip(5);  // 540 of cells in 250
  Node &left = strip.btnLeft->node(), &right = strip.btnRight->node();
  // At the start the content can move only to the left, so the left button shows and the right one
  // does not.
  EXPECT_TRUE(left.activeSelf());
  EXPECT_FALSE(right.activeSelf());
  // What hangs over the mask: 540 - 250.
  EXPECT_DOUBLE_EQ(strip.GetMaxCanMove(true), 290);
  EXPECT_EQ(strip.GetNextFirst(), 1);

  testing_support::Tap(left);
  StepSeconds(1.5f);  // 110 at 100 a second
  EXPECT_NEAR(Node::Find("Content")->transform().localPosition().x, -110, 1e-3);
  EXPECT_TRUE(right.activeSelf()) << "between the ends both show";
  EXPECT_TRUE(left.activeSelf());

  // Back right until the right edge of the third cell meets the mask's: 250 - (220 - 110 + 100).
  testing_support::Tap(right);
  StepSeconds(1);
  // The third cell starts at 220, so with the content at -110 its right edge is at 210. The 40
  // left to the mask's edge take the content from -110 to -70.
  EXPECT_NEAR(Node::Find("Content")->transform().localPosition().x, -70, 1e-3);
  testing_support::Tap(left);
  StepSeconds(1.5f);

  // More presses than are needed: three full steps of 110 would go well past the overhang of 290,
  // so the content must stop there.
  for (int press = 0; press < 3; ++press) {
    testing_support::Tap(left);
    StepSeconds(1.5f);
  }
  EXPECT_NEAR(Node::Find("Content")->transform().localPosition().x, -290, 1e-3) << "never past the overhang";
  EXPECT_FALSE(left.activeSelf());
  EXPECT_TRUE(right.activeSelf());
}

TEST_F(StripTest, AStripThatFitsItsMaskHidesBothButtons) {
  // Two cells take 2 * 100 + 10 = 210, less than the mask's 250, so there is nowhere to slide.
  FixScrollRect& strip = ShowStrip(2);
  EXPECT_FALSE(strip.btnLeft->node().activeSelf());
  EXPECT_FALSE(strip.btnRight->node().activeSelf());
}

}  // namespace
}  // namespace UI::UIComponent
