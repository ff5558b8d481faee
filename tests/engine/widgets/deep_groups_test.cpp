#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/canvas/canvas_group.h"
#include "engine/widgets/canvas/canvases.h"
#include "engine/widgets/controls/control.h"
#include "engine/widgets/controls/scroller.h"
#include "engine/widgets/events/event_trigger.h"
#include "engine/widgets/events/raycaster.h"
#include "engine/widgets/graphics/image.h"
#include "support/gestures.h"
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

// Each control used to look up through every group above it, each hit through every group and filter above its
// graphic, and each rectangle placed those below it with a call a level.
TEST_F(DeepGroups, AChainWithAGroupAndAControlOnEachLevelIsCopiedHitAndDrawnInTimeInProportionToItsDepth) {
  constexpr int kDepth = 32'000;
  Node& top = CreateWidgetNode("top", *root);
  Node* bottom = &top;
  for (int level = 0;; ++level) {
    FillParent(*bottom->rect());
    bottom->AddComponent<CanvasGroup>();
    bottom->AddComponent<Button>().targetGraphic = &bottom->AddComponent<Image>();
    if (level == kDepth - 1) break;
    bottom = &CreateWidgetNode("link", *bottom);
  }
  Node& copy = Instantiate(top, root);
  const auto buttons = copy.GetComponentsInChildren<Button>();
  ASSERT_EQ(buttons.size(), std::size_t{kDepth});
  EXPECT_TRUE(std::ranges::all_of(buttons, [](const Ref<Button>& button) { return button->IsInteractable(); }));
  copy.GetComponent<CanvasGroup>()->SetInteractable(false);
  EXPECT_TRUE(std::ranges::none_of(buttons, [](const Ref<Button>& button) { return button->IsInteractable(); }));
  EXPECT_TRUE(bottom->GetComponent<Button>()->IsInteractable());

  // The rectangles follow the top's all the way down.
  top.rect()->SetSizeDelta({-100, -100});
  EXPECT_EQ(bottom->rect()->rect(), top.rect()->rect());
  EXPECT_EQ(RaycastUi({200, 150}).size(), 2u * kDepth);
  EXPECT_TRUE(RaycastUi({10, 10}).size() == kDepth && RaycastUi({10, 10})[0].node == buttons.back()->node());
  copy.GetComponent<CanvasGroup>()->blocksRaycasts = false;
  EXPECT_EQ(RaycastUi({10, 10}).size(), 0u);
  State<Canvases>().ForceUpdate();
}

// Each group that came to an active node, or changed, used to tell every widget below it at once, so that groups
// added and changed from the top down took minutes.
TEST_F(DeepGroups, GroupsAddedAndChangedFromTheTopDownOfAnActiveChainTellTheWidgetsInTimeInProportionToItsDepth) {
  constexpr int kDepth = 100'000;
  const std::vector<Node*> chain = Chain(kDepth);
  Button& button = chain.back()->AddComponent<Button>();
  Image& image = chain.back()->AddComponent<Image>();
  button.targetGraphic = &image;
  Step();
  for (Node* link : chain) link->AddComponent<CanvasGroup>();
  EXPECT_TRUE(button.IsInteractable());
  for (Node* link : chain) link->GetComponent<CanvasGroup>()->SetInteractable(false);
  EXPECT_FALSE(button.IsInteractable());
  Step(30);
  EXPECT_EQ(image.tint(), button.disabledColor);

  // The widgets hear of each change, however many come together.
  for (Node* link : chain) link->GetComponent<CanvasGroup>()->SetInteractable(true);
  chain.back()->GetComponent<CanvasGroup>()->SetInteractable(false);
  chain.back()->GetComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
  EXPECT_FALSE(button.IsInteractable());
  chain.back()->GetComponent<CanvasGroup>()->SetInteractable(true);
  EXPECT_TRUE(button.IsInteractable());
  Step(30);
  EXPECT_EQ(image.tint(), button.normalColor);
}

// Each canvas used to find its root, whether it was shown and whether it snapped to pixels with a call for each
// canvas above it, for each of its graphics and every frame, until the stack ran out.
TEST_F(DeepGroups, AChainWithACanvasOnEachLevelIsDrawnInTimeInProportionToItsDepth) {
  constexpr int kDepth = 100'000;
  const std::vector<Node*> chain = Chain(kDepth);
  const std::vector<Canvas*> canvases = AddToEach<Canvas>(chain);
  for (Node* link : chain) {
    link->AddComponent<Image>();
    link->rect()->SetSizeDelta({1, 1});
  }
  canvases[1]->overridePixelPerfect = canvases[1]->pixelPerfect = true;
  canvases.back()->overrideSorting = true;
  canvases.back()->extraUvChannels = 2;
  Step(2);
  const Canvas& top = *root->GetComponent<Canvas>();
  EXPECT_TRUE(&canvases.back()->root() == &top && canvases.back()->isShown() && canvases.back()->snapsToPixels());
  EXPECT_FALSE(canvases[0]->snapsToPixels());
  EXPECT_EQ(canvases.back()->uvChannelsAbove(), 2);
  EXPECT_EQ(canvases.back()->batcher().batchCount(), 1);

  canvases[kDepth / 2]->SetEnabled(false);
  Step();
  EXPECT_TRUE(!canvases.back()->isShown() && canvases[kDepth / 2 - 1]->isShown());
  EXPECT_EQ(canvases.back()->batcher().batchCount(), 0);
  canvases[kDepth / 2]->SetEnabled(true);
  chain[kDepth / 2]->SetParent(root);
  Step();
  EXPECT_TRUE(canvases.back()->isShown() && !canvases.back()->snapsToPixels());
  EXPECT_EQ(canvases.back()->batcher().batchCount(), 1);
}

// Each sorted canvas used to find the alpha of the groups above it, and each ray the groups above each sorted canvas,
// by walking up to the top.
TEST_F(DeepGroups, AChainWithASortedCanvasAndAGroupOnEachLevelIsDrawnAndHitInTimeInProportionToItsDepth) {
  constexpr int kDepth = 20'000;
  const std::vector<Node*> chain = Chain(kDepth);
  const std::vector<Canvas*> canvases = AddToEach<Canvas>(chain);
  for (Canvas* canvas : canvases) canvas->overrideSorting = true;
  for (Node* link : chain) {
    link->AddComponent<CanvasGroup>();
    link->AddComponent<Image>();
    FillParent(*link->rect());
  }
  AddToEach<UiRaycaster>(chain);
  // Small, so that drawing them all is quick.
  chain[0]->rect()->SetSizeDelta({-380, -280});
  chain[1]->GetComponent<CanvasGroup>()->alpha = 0.5f;
  Step(2);
  EXPECT_EQ(canvases.back()->batcher().batchCount(), 1);
  EXPECT_EQ(RaycastUi({200, 150}).size(), chain.size());
  chain[kDepth / 2]->GetComponent<CanvasGroup>()->blocksRaycasts = false;
  EXPECT_EQ(RaycastUi({200, 150}).size(), kDepth / 2);
}

// Each node that the pointer entered or left used to be looked for in the whole list of the other's nodes, so that
// each move between two nodes this deep took half a minute, and these took more than ten.
TEST_F(DeepGroups, APointerEntersAndLeavesDeepNodesInTimeInProportionToTheirDepth) {
  constexpr int kDepth = 100'000;
  const std::vector<Node*> chain = Chain(kDepth);
  for (Node* link : chain) FillParent(*link->rect());
  Node& other = CreateWidgetNode("other", *root);
  FillParent(*other.rect());
  Node &bottom = *chain.back(), &parent = *chain[kDepth - 1], &middle = *chain[kDepth / 2];
  parent.AddComponent<Image>();
  bottom.AddComponent<Image>();
  bottom.rect()->SetSizeDelta({-300, -200});
  std::vector<std::string> seen;
  for (const auto& [node, name] : {std::pair<Node*, std::string>{&bottom, "bottom"},
                                   {&parent, "parent"},
                                   {&middle, "middle"},
                                   {chain[0], "top"},
                                   {&other, "other"}}) {
    auto& trigger = node->AddComponent<EventTrigger>();
    trigger.On(EventTrigger::Kind::PointerEnter).Add([&seen, name](UiEvent&) { seen.push_back("enter " + name); });
    trigger.On(EventTrigger::Kind::PointerExit).Add([&seen, name](UiEvent&) { seen.push_back("exit " + name); });
  }
  constexpr Vector2 kMiddle{200, 150}, kCorner{10, 10};
  constexpr int kTrips = 30;
  std::vector<std::string> trips;
  for (int trip = 0; trip < kTrips; ++trip) trips.insert(trips.end(), {"exit bottom", "enter bottom"});
  const std::pair<std::function<void()>, std::vector<std::string>> steps[] = {
      {[&] { testing_support::TouchAt(kMiddle); }, {"enter bottom", "enter parent", "enter middle", "enter top"}},
      {[&] {
         for (int trip = 0; trip < kTrips; ++trip) {
           testing_support::TouchAt(kCorner);
           testing_support::TouchAt(kMiddle);
         }
       },
       trips},
      {[&] { testing_support::TouchAt(kCorner); }, {"exit bottom"}},
      // The lower half of the chain is taken to another node while the pointer is over it.
      {[&] {
         middle.SetParent(&other);
         testing_support::TouchAt(kMiddle);
       },
       {"exit top", "enter bottom", "enter other"}},
      {[&] { testing_support::Lift(); }, {"exit bottom", "exit parent", "exit middle", "exit other"}},
  };
  for (const auto& [step, expected] : steps) {
    step();
    EXPECT_EQ(std::exchange(seen, {}), expected);
  }
}

// Each scroller used to measure its content by walking up from it to the view, so that scrollers on every level of a
// chain, all scrolling what lies at its bottom, took minutes a frame.
TEST_F(DeepGroups, AChainWithAScrollerOnEachLevelIsMeasuredInTimeInProportionToItsDepth) {
  constexpr int kDepth = 100'000;
  const std::vector<Node*> chain = Chain(kDepth);
  for (Node* link : chain) FillParent(*link->rect());
  UiRect& bottom = *chain.back()->rect();
  bottom.SetSizeDelta({400, 300});
  const std::vector<ScrollView*> scrollers = AddToEach<ScrollView>({chain.begin(), chain.end() - 1});
  for (ScrollView* scroller : scrollers) {
    scroller->content = bottom;
    scroller->movementType = Scroller::MovementType::Unrestricted;
  }
  Step(2);
  const auto at = [&](Vector2 position) {
    return std::ranges::all_of(scrollers,
                               [&](ScrollView* scroller) { return scroller->normalizedPosition() == position; });
  };
  EXPECT_TRUE(at({0.5f, 0.5f}));
  // A move of the content, or of a level in between, is measured by every scroller.
  scrollers[kDepth / 2]->SetNormalizedPositions({0, 1});
  EXPECT_TRUE(at({0, 1}));
  chain[kDepth / 2]->rect()->SetAnchoredPosition({-100, 0});
  Step();
  EXPECT_EQ(scrollers[kDepth / 2 - 1]->normalizedPosition(), (Vector2{0.25f, 1}));
  EXPECT_EQ(scrollers[kDepth / 2]->normalizedPosition(), (Vector2{0, 1}));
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
