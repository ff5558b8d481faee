#pragma once

#include "engine/widgets/controls/scroller.h"

namespace UI::UIComponent {

/// Raised with the normalized position.
using ScrollRectEvent = engine::Event<engine::Vector2>;

/// The game's own scroll view: the engine's scroller with the members that the windows' scripts know, its layout steps
/// open to them, and no say in its parent's layout. Kinds of list derive from it and override its event steps.
class GuiScrollRect : public engine::Scroller, public engine::LayoutSource {
 public:
  /// Scripts name the layout phases by number: 0 before layout, 2 after it.
  void Rebuild(int phase);
  using Scroller::Rebuild;
  void LayoutComplete() {}
  void GraphicUpdateComplete() {}
  void CalculateLayoutInputHorizontal() {}
  void CalculateLayoutInputVertical() {}

  // A scroll view takes whatever room its parent gives it.
  engine::LayoutSizes MeasureLayout(int /*axis*/) override { return {}; }
  int layoutPriority() const override { return -1; }
};

}  // namespace UI::UIComponent
