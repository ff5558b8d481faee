/*
 * Times one frame of a recycling vertical list that is flung back and forth, with 100 items and
 * with 100,000. BuildList makes the node tree and the list before the timing starts, and a few
 * untimed steps let it settle. Each timed pass reads the indices of the first and last live items,
 * turns the fling round at an end, sets the velocity anew and steps the world. The counters then
 * report how many items were live at the end and how often the first one changed.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "engine/device/application.h"
#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/graphics/mask.h"
#include "engine/widgets/layout/fitters.h"
#include "engine/widgets/layout/layout_element.h"
#include "engine/widgets/text/text.h"
#include "engine/world/world.h"
#include "ui/scroll/loop_vertical_scroll.h"
#include "ui/scroll/scroll_item_index.h"

namespace {

using namespace engine;
using UI::UIComponent::LoopVerticalScroll;

constexpr float kFrame = 1.f / 60;
constexpr float kFlingSpeed = 1500;

/// A recycling list of 300 by 400 with items of 50 and gaps of 10, each a background and a label.
LoopVerticalScroll& BuildList(int items) {
  Node& canvas = Node::Create("Canvas");
  canvas.AddComponent<Canvas>();
  Node& view = CreateWidgetNode("List", canvas);
  // The view stays inactive until its content, item template and list fields are set, and is
  // switched on near the end.
  view.SetActive(false);
  view.rect()->SetSizeDelta({300, 400});
  view.AddComponent<Image>();
  view.AddComponent<RectMask>();

  Node& content = CreateWidgetNode("Content", view);
  UiRect& area = *content.rect();
  // Anchored across the top edge with the pivot at its top, so the content is as wide as the view
  // and grows downwards as the fitter sets its height.
  area.SetAnchorMin({0, 1});
  area.SetAnchorMax({1, 1});
  area.SetPivot({0.5f, 1});
  area.SetSizeDelta({0, 0});
  auto& column = content.AddComponent<ColumnLayout>();
  column.SetSpacing(10);
  column.SetControlHeight(false);
  content.AddComponent<SizeFitter>().SetVerticalFit(SizeFitter::Fit::Preferred);

  Node& item = CreateWidgetNode("Item", content);
  item.SetActive(false);
  item.rect()->SetPivot({0.5f, 1});
  item.rect()->SetSizeDelta({300, 50});
  item.AddComponent<Image>();
  item.AddComponent<LayoutElement>().SetPreferredHeight(50);
  Text& label = CreateWidgetNode("Label", item).AddComponent<Text>();
  FillParent(label.rect());
  label.SetText("鲈鱼 Perch");

  auto& list = view.AddComponent<LoopVerticalScroll>();
  list.content = area;
  list.horizontal = false;
  list.decelerationRate = 1;  // a fling that keeps its speed
  list.totalItemCount = items;
  // Nine items with their gaps take 9 * 50 + 8 * 10 = 530, which covers the view's 400 with some
  // to spare for scrolling.
  list.maxLoopUsedCount = 9;
  view.SetActive(true);
  list.SetItemIndexCallback([](const Ref<Node>& shown, int index) {
    // Numbers of one width, so that both lists draw as much text.
    shown->GetChild(0).GetComponent<Text>()->SetText(fmt::format("鲈鱼 Perch {:06d}", index));
  });
  list.CreateRangeItems(0, list.maxLoopUsedCount);
  return list;
}

// The component is used unchecked, so the item must carry a ScrollItemIndex; the template in
// BuildList is not given one there.
int IndexOf(const Ref<Node>& item) { return item->GetComponent<ScrollItemIndex>()->Index(); }

/// A frame of a list that is flung steadily towards its end, and back at each end: a new item every other frame.
void RecyclingListScrollFrame(benchmark::State& state) {
  World world;
  State<Application>().drawing = false;
  LoopVerticalScroll& list = BuildList(static_cast<int>(state.range(0)));
  for (int i = 0; i < 3; ++i) world.Step(kFrame);
  float direction = 1;
  int recycled = 0, frames = 0, firstIndex = 0;
  for (auto _ : state) {
    const int first = IndexOf(list.ItemGoList().front()), last = IndexOf(list.ItemGoList().back());
    // The second test needs a backward direction, so a list standing at item 0 on its way forwards
    // is left alone.
    if (last == list.totalItemCount - 1) direction = -1;
    if (first == 0 && direction < 0) direction = 1;
    // Adds one when the first index has changed since the last frame, however many items it moved
    // by.
    recycled += first != firstIndex;
    firstIndex = first;
    // Set before each step to hold the speed: 1500 / 60 is 25 units a frame, under half of the 60
    // from one item to the next.
    list.velocity = {0, direction * kFlingSpeed};
    world.Step(kFrame);
    ++frames;
  }
  state.counters["items in view"] = static_cast<double>(list.ItemGoList().size());
  state.counters["recycled per frame"] = static_cast<double>(recycled) / frames;
}
BENCHMARK(RecyclingListScrollFrame)->Arg(100)->Arg(100'000)->Unit(benchmark::kMicrosecond);

}  // namespace
