/*
 * Lays out rows, columns, grids and fitters on the test canvas and compares the rectangles of
 * their children with numbers worked out by hand. Show lays a template out at once, while later
 * changes take effect at the next Step. Rectangles from Placement and Placements are measured
 * right and down from the parent's top-left corner, and an empty rect is 100 by 100.
 */
#include "engine/widgets/layout/layout_element.h"
#include "engine/widgets/text/text.h"
#include "engine/widgets/widget_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class LayoutTest : public WidgetTest {
 protected:
  static std::vector<Rect> Placements(const Node& parent) {
    std::vector<Rect> placements;
    for (const Node* child : parent.children()) {
      if (child->activeSelf()) placements.push_back(Placement(*child));
    }
    return placements;
  }
};

TEST_F(LayoutTest, ARowGivesMinimumThenPreferredThenFlexibleRoom) {
  Node& row = Show(R"({"rect": {},
      "components": [{"type": "RowLayout", "spacing": 10, "padding": [5, 5, 0, 0], "childAlignment": "MiddleLeft"}],
      "children": [
        {"rect": {}, "components": [{"type": "LayoutElement", "minWidth": 20, "preferredWidth": 60, "preferredHeight": 40}]},
        {"rect": {}, "components": [{"type": "LayoutElement", "minWidth": 40, "flexibleWidth": 1, "flexibleHeight": 1}]}]})");
  // Padding and spacing take 20 of the width. At 50 the 30 left are less than the minimums of 20 +
  // 40, so both keep their minimum and overflow. At 100 the spare 20 goes to the first child,
  // which wants up to 60. At 200 the first has its 60, and the flexible one takes the remaining
  // 120.
  const std::pair<float, std::vector<Rect>> cases[] = {
      {50, {{5, 30, 20, 40}, {35, 0, 40, 100}}},
      {100, {{5, 30, 40, 40}, {55, 0, 40, 100}}},
      {200, {{5, 30, 60, 40}, {75, 0, 120, 100}}},
  };
  for (const auto& [width, expected] : cases) {
    row.rect()->SetSize(0, width);
    Step();
    EXPECT_EQ(Placements(row), expected) << width;
  }
}

TEST_F(LayoutTest, AColumnFollowsChildrenThatCarryNoWidget) {
  Node& column = Show(R"({"rect": {}, "components": [{"type": "SizeFitter", "verticalFit": "Preferred"},
      {"type": "ColumnLayout", "spacing": 2, "controlWidth": false, "controlHeight": false}],
      "children": [{"rect": {"sizeDelta": [10, 20]}}, {"rect": {"sizeDelta": [10, 30]}}, {"rect": {"sizeDelta": [10, 40]}}]})");
  // The heights 20 + 30 + 40 and two gaps of 2.
  EXPECT_EQ(column.rect()->rect().height, 94);
  column.GetChild(0).SetActive(false);
  column.GetChild(1).rect()->SetSize(1, 50);
  // The child of height 40 now comes before the one of 50, which becomes child 2.
  column.GetChild(2).SetSiblingIndex(1);
  Step();
  EXPECT_THAT(Placements(column), ElementsAre(Rect{0, 0, 10, 40}, Rect{0, 42, 10, 50}));

  column.GetChild(2).AddComponent<LayoutElement>().SetIgnoreLayout(true);
  Step();
  EXPECT_EQ(column.rect()->rect().height, 40);
}

TEST_F(LayoutTest, HeightsFollowWrappedTextThroughNestedFittersInOneFrame) {
  Node& outer =
      Show(R"({"rect": {}, "components": [{"type": "ColumnLayout", "controlHeight": false, "expandWidth": true},
      {"type": "SizeFitter", "verticalFit": "Preferred"}], "children": [
        {"name": "Text", "rect": {}, "components": [{"type": "Text", "fontSize": 20, "text": "鱼鱼鱼鱼鱼"},
          {"type": "SizeFitter", "verticalFit": "Preferred"}]}]})");
  const float oneLine = outer.rect()->rect().height;
  EXPECT_NEAR(oneLine, 24, 4);
  Find<Text>("Text").SetText("鱼鱼鱼鱼鱼鱼鱼鱼鱼鱼鱼");
  Step();
  // Five characters of size 20 fill the width of 100, so the longer text wraps to three lines. A
  // single Step has to carry the new height from the text through its own fitter to the outer one.
  EXPECT_NEAR(outer.rect()->rect().height, 3 * oneLine, 0.01);

  const auto rebuilds = State<Layouts>().rebuildCount();
  Step(2);
  EXPECT_EQ(State<Layouts>().rebuildCount(), rebuilds);
}

TEST_F(LayoutTest, AGridWrapsByItsRoomOrItsConstraint) {
  // Two columns fit, as 40 + 10 + 40 = 90, so the third cell starts a second row at 20 + 5. Three
  // forced columns overflow to x = 100. Filling columns first with two rows puts it on top of the
  // second column. LowerRight shifts the block of 90 by 45 by the spare 10 and 55, giving y = 55 +
  // 25 = 80.
  const std::pair<std::string, Rect> thirdCell[] = {
      {R"("constraint": "Flexible")", {0, 25, 40, 20}},
      {R"("constraint": "Columns", "constraintCount": 3)", {100, 0, 40, 20}},
      {R"("constraint": "Rows", "constraintCount": 2, "columnsFirst": true)", {50, 0, 40, 20}},
      {R"("childAlignment": "LowerRight")", {10, 80, 40, 20}},
  };
  for (const auto& [settings, expected] : thirdCell) {
    const Node& grid = Show(R"({"rect": {}, "children": [{"rect": {}}, {"rect": {}}, {"rect": {}}],
        "components": [{"type": "GridLayout", "cellSize": [40, 20], "spacing": [10, 5], )" +
                            settings + "}]}");
    EXPECT_EQ(Placement(grid.GetChild(2)), expected) << settings;
  }
}

TEST_F(LayoutTest, AnAspectFitterFollowsTheScreen) {
  const auto fitted = [this](const std::string& mode) {
    return Show(R"({"rect": {}, "components": [{"type": "AspectFitter", "aspectRatio": 2, "mode": ")" + mode + "\"}]}")
        .rect();
  };
  const Ref<UiRect> inside = fitted("InsideParent"), cover = fitted("CoverParent");
  EXPECT_EQ(fitted("HeightFromWidth")->rect().size(), (Vector2{100, 50}));
  // The parent is the 400 by 300 canvas. At a ratio of 2, covering its height takes a width of
  // 600.
  EXPECT_EQ(cover->rect().size(), (Vector2{600, 300}));
  State<Screen>() = {1000, 100};
  Step();
  // The canvas is now 1000 by 100, so height limits the inner one and width decides the covering
  // one.
  EXPECT_EQ(inside->rect().size(), (Vector2{200, 100}));
  EXPECT_EQ(cover->rect().size(), (Vector2{1000, 500}));
}

}  // namespace
}  // namespace engine
