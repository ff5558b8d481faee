#include "engine/widgets/canvas/canvas_group.h"
#include "engine/widgets/controls/control.h"
#include "engine/widgets/graphics/image.h"
#include "widget_test.h"

namespace engine {
namespace {

using DeepGroups = WidgetTest;

// Each group used to look through all below it as it started, so that this many took minutes.
TEST_F(DeepGroups, AChainWithAGroupOnEachLevelIsCopiedInTimeInProportionToItsDepth) {
  constexpr int kDepth = 32'000;
  Node& top = CreateWidgetNode("top", *root);
  Node* bottom = &top;
  for (int level = 0; level < kDepth; ++level) {
    bottom->AddComponent<CanvasGroup>();
    bottom = &CreateWidgetNode("link", *bottom);
  }
  Button& button = bottom->AddComponent<Button>();
  button.targetGraphic = &bottom->AddComponent<Image>();

  Node& copy = Instantiate(top, root);
  const auto copied = copy.GetComponentsInChildren<Button>();
  ASSERT_EQ(copied.size(), 1u);
  EXPECT_TRUE(copied[0]->IsInteractable());
  // A group that stops taking input still tells the widgets below it.
  top.GetComponent<CanvasGroup>()->SetInteractable(false);
  EXPECT_FALSE(button.IsInteractable());
}

TEST_F(DeepGroups, AWidgetStartsWithTheStateOfTheGroupsAboveItWhenTheyStartTogether) {
  Node& shown = Show(R"({"rect": {}, "components": [{"type": "CanvasGroup", "interactable": false}],
      "children": [{"rect": {}, "components": [{"type": "Image"}, {"type": "Button"}]}]})");
  const Node& below = *shown.children()[0];
  const Button& button = *below.GetComponent<Button>();
  EXPECT_FALSE(button.IsInteractable());
  Step(30);
  EXPECT_EQ(below.GetComponent<Image>()->tint(), button.disabledColor);
}

}  // namespace
}  // namespace engine
