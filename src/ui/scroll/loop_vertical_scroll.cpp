/*
 * Supplies the vertical measures that the recycling base class works with, taking spacing and
 * padding from the content's column layout. Without that layout both count as zero and the list
 * still runs.
 */
#include "ui/scroll/loop_vertical_scroll.h"

#include "engine/core/log.h"
#include "engine/widgets/layout/layout_element.h"

namespace UI::UIComponent {

void LoopVerticalScroll::OnCreate() {
  // The base step comes first, as it finds the template and makes the pool.
  LoopScrollRect::OnCreate();
  if (!content) return;
  _verticalLayoutGroup = content->node().GetComponent<engine::ColumnLayout>();
  if (!_verticalLayoutGroup) engine::LogError("在Content物体上没有找到竖直布局组件！");
}

// An item without a layout element is taken at its present height.
float LoopVerticalScroll::GetSize(const engine::Ref<engine::Node>& item) const {
  const engine::Ref<engine::LayoutElement> element = item->GetComponent<engine::LayoutElement>();
  const float height = element ? element->preferredHeight() : item->rect()->rect().height;
  // The spacing belongs to the length because the neighbours move by both when an item comes or
  // goes.
  return height + (_verticalLayoutGroup ? _verticalLayoutGroup->spacing() : 0);
}

engine::Padding LoopVerticalScroll::GetPadding() const {
  return _verticalLayoutGroup ? _verticalLayoutGroup->padding() : engine::Padding();
}

engine::Vector3 LoopVerticalScroll::GetContentSubtractPaddingWorldPos() const {
  // The local position is in the parent's space, so the padding is taken off there and the parent
  // converts the result: a content at y 120 with a top padding of 10 gives the world point of y
  // 110.
  engine::Vector3 start = content->localPosition();
  start.y -= static_cast<float>(GetPadding().top);
  const engine::Ref<engine::Node> parent = content->node().parent();
  return parent ? parent->transform().TransformPoint(start) : start;
}

}  // namespace UI::UIComponent
