#pragma once

#include <string>

#include "engine/widgets/widget_test.h"
#include "ui/scroll/loop_vertical_scroll.h"
#include "ui/scroll/scroll_item_index.h"

namespace UI::UIComponent {

/// The 400 by 300 screen of the widget tests, with a recycling list of 200 by 200 in its middle. Items are 50 high with
/// a gap of 10, so six of them (350) overfill the view.
class ScrollTest : public engine::WidgetTest {
 protected:
  LoopVerticalScroll& ShowList(const std::string& settings = R"("inertia": false)") {
    return *Show(ListJson(settings)).GetComponent<LoopVerticalScroll>();
  }

  static std::string ListJson(const std::string& settings = R"("inertia": false)") {
    return R"({"name": "List", "rect": {"sizeDelta": [200, 200]},
        "components": [{"type": "Image"}, {"type": "RectMask"},
                       {"type": "LoopVerticalScroll", "content": "Content", "horizontal": false, )" +
           settings + R"(}], "children": [
          {"name": "Content", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 0]},
           "components": [{"type": "ColumnLayout", "spacing": 10, "controlHeight": false},
                          {"type": "SizeFitter", "verticalFit": "Preferred"}],
           "children": [{"name": "Item", "active": false, "rect": {"pivot": [0.5, 1], "sizeDelta": [200, 50]},
                         "components": [{"type": "Image"}, {"type": "LayoutElement", "preferredHeight": 50}]}]}]})";
  }

  static int IndexOf(const engine::Ref<engine::Node>& item) { return item->GetComponent<ScrollItemIndex>()->Index(); }

  /// The logical indices of the list's items, in order.
  static std::vector<int> Indices(LoopScrollRect& list) {
    std::vector<int> indices;
    for (const auto& item : list.ItemGoList()) indices.push_back(IndexOf(item));
    return indices;
  }
};

}  // namespace UI::UIComponent
