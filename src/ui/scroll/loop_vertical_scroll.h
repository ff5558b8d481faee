#pragma once

#include "engine/widgets/layout/line_layout.h"
#include "ui/scroll/loop_scroll_rect.h"

namespace UI::UIComponent {

/// A recycling list from top to bottom, over a column layout on the content whose pivot is on its top edge. Each item
/// carries a LayoutElement with its preferred height.
class LoopVerticalScroll : public LoopScrollRect {
 protected:
  float GetSize(const engine::Ref<engine::Node>& item) const override;
  float GetPosAxis(engine::Vector3 point) const override { return point.y; }
  engine::Vector2 GetVector(float length) const override { return {0, length}; }
  engine::Padding GetPadding() const override;
  engine::Vector3 GetContentSubtractPaddingWorldPos() const override;

  void OnCreate() override;

 private:
  engine::Ref<engine::ColumnLayout> _verticalLayoutGroup;
};

}  // namespace UI::UIComponent
