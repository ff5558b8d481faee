#include <functional>

#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/controls/scroller.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/graphics/mesh_effect.h"
#include "engine/widgets/layout/fitters.h"
#include "engine/widgets/layout/grid_layout.h"
#include "engine/widgets/layout/layout_element.h"
#include "engine/widgets/layout/line_layout.h"
#include "engine/widgets/text/text.h"
#include "widget_test.h"

namespace engine {
namespace {

using ManyLayouts = WidgetTest;

// Each of these used to ask every component of its node whether it laid the node out, as it came and as it went. Only
// the layouts are flushed here, not the drawing.
TEST_F(ManyLayouts, ManyLayoutComponentsOnOneNodeComeAndGoAtAConstantCostEach) {
  constexpr int kCount = 100'000;
  const std::pair<std::string_view, std::function<void(Node&)>> kinds[] = {
      {"Image", [](Node& node) { node.AddComponent<Image>(); }},
      {"Text", [](Node& node) { node.AddComponent<Text>(); }},
      {"LayoutElement", [](Node& node) { node.AddComponent<LayoutElement>(); }},
      {"SizeFitter", [](Node& node) { node.AddComponent<SizeFitter>(); }},
      {"RowLayout", [](Node& node) { node.AddComponent<RowLayout>(); }},
      {"ScrollView", [](Node& node) { node.AddComponent<ScrollView>(); }},
  };
  for (const auto& [kind, add] : kinds) {
    Node& column = CreateWidgetNode("column", *root);
    column.AddComponent<ColumnLayout>();
    Node& holder = CreateWidgetNode("holder", column);
    holder.AddComponent<LayoutElement>().SetPreferredHeight(30);
    for (int i = 0; i < kCount; ++i) add(holder);
    State<Layouts>().Flush();
    EXPECT_EQ(holder.rect()->rect().height, 30) << kind;
    EXPECT_EQ(holder.components().size(), kCount + 2u) << kind;

    // Some go one by one, and the rest with their node.
    for (int i = 0; i < 1'000; ++i) DestroyImmediate(holder.components()[2].get());
    State<Layouts>().Flush();
    DestroyImmediate(&column);
    State<Layouts>().Flush();
  }
}

// Each graphic used to look through all the components of its node for mesh effects, and for a canvas, as it was
// built.
TEST_F(ManyLayouts, ManyGraphicsOnOneNodeAreBuiltAtAConstantCostEachWithTheNodesEffectsInOrder) {
  constexpr int kCount = 100'000;
  Node& holder = CreateWidgetNode("holder", *root);
  for (int i = 0; i < kCount; ++i) holder.AddComponent<Image>();
  Shadow& shadow = holder.AddComponent<Shadow>();
  shadow.SetColor(Color::Red());
  Outline& outline = holder.AddComponent<Outline>();
  outline.SetColor(Color::Blue());
  outline.SetDistance({3, 3});
  Step();
  const auto images = holder.GetComponents<Image>();
  ASSERT_EQ(images.size(), std::size_t{kCount});
  // The outline copies what the shadow made: eight blue quads, then the red shadow and the white image, as triangles.
  for (const Ref<Image>& image : {images.front(), images.back()}) {
    EXPECT_EQ(image->canvas().get(), root->GetComponent<Canvas>().get());
    const auto& vertices = image->mesh().vertices();
    ASSERT_EQ(vertices.size(), 6u * 10);
    EXPECT_EQ(vertices[0].position - vertices[54].position, Vector3(4, 2, 0));
    EXPECT_EQ(vertices[0].color, Color32::From(Color::Blue()));
    EXPECT_EQ(vertices[48].color, Color32::From(Color::Red()));
    EXPECT_EQ(vertices[54].color, Color32::From(Color::White()));
  }
  shadow.SetEnabled(false);
  Step();
  EXPECT_EQ(images.front()->mesh().vertices().size(), 6u * 5);
  DestroyImmediate(&holder);
  Step();
}

// These used to lay out and sort by depth one level a call deeper each, until the stack ran out.
TEST_F(ManyLayouts, AChainWithALayoutOnEachLevelIsLaidOutInTimeInProportionToItsDepth) {
  constexpr int kDepth = 100'000;
  const std::vector<Node*> chain = Chain(kDepth);
  Node& top = *chain.front();
  for (Node* link : chain) link->AddComponent<GridLayout>().SetCellSize({40, 20});
  Step();
  EXPECT_EQ(chain.back()->rect()->rect().size(), Vector2(40, 20));
  EXPECT_EQ(Placement(*chain.back()), Rect(0, 0, 40, 20));

  chain[1]->GetComponent<GridLayout>()->SetCellSize({30, 10});
  Step();
  EXPECT_EQ(chain[2]->rect()->rect().size(), Vector2(30, 10));
  DestroyImmediate(&top);
  Step();
}

// These used to measure each level with a call a level deeper, and each again for every level above it.
TEST_F(ManyLayouts, AChainOfRowsAndColumnsIsMeasuredInTimeInProportionToItsDepth) {
  constexpr int kDepth = 100'000;
  const std::vector<Node*> chain = Chain(kDepth);
  Node& top = *chain.front();
  // Each row pads its left by a unit, and each column its top.
  for (int level = 0; level < kDepth; ++level) {
    if (level % 2 == 0) {
      chain[level]->AddComponent<ColumnLayout>().SetPadding({0, 0, 1, 0});
    } else {
      chain[level]->AddComponent<RowLayout>().SetPadding({1, 0, 0, 0});
    }
  }
  LayoutElement& leaf = chain.back()->AddComponent<LayoutElement>();
  leaf.SetPreferredWidth(30);
  leaf.SetPreferredHeight(20);
  SizeFitter& fitter = top.AddComponent<SizeFitter>();
  fitter.SetHorizontalFit(SizeFitter::Fit::Preferred);
  fitter.SetVerticalFit(SizeFitter::Fit::Preferred);
  Step();
  EXPECT_EQ(top.rect()->rect().size(), Vector2(30 + kDepth / 2, 20 + kDepth / 2));
  EXPECT_EQ(chain[kDepth / 2]->rect()->rect().size(), Vector2(30 + kDepth / 4, 20 + kDepth / 4));
  EXPECT_EQ(chain.back()->rect()->rect().size(), Vector2(30, 20));
  EXPECT_EQ(Measure(*chain[1], 0).preferred, 30 + kDepth / 2);

  leaf.SetPreferredWidth(40);
  Step();
  EXPECT_EQ(top.rect()->rect().width, 40 + kDepth / 2);
  EXPECT_EQ(chain.back()->rect()->rect().size(), Vector2(40, 20));
  DestroyImmediate(&top);
  Step();
}

}  // namespace
}  // namespace engine
