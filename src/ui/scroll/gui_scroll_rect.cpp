/*
 * Maps the scripts' phase numbers onto the engine's layout phases; a number other than 0 or 2 does
 * nothing.
 */
#include "ui/scroll/gui_scroll_rect.h"

namespace UI::UIComponent {

void GuiScrollRect::Rebuild(int phase) {
  if (phase == 0) Rebuild(engine::RebuildPhase::PreLayout);
  if (phase == 2) Rebuild(engine::RebuildPhase::PostLayout);
}

}  // namespace UI::UIComponent
