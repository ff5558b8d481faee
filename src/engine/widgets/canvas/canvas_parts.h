#pragma once

#include "engine/widgets/canvas/canvas.h"
#include "engine/widgets/graphics/graphic.h"

namespace engine {

class CanvasGroup;
class Mask;

/// What one node means to the canvas that draws it, found in one pass over its components. All but the canvas are
/// there only while enabled.
struct CanvasParts {
  explicit CanvasParts(const Node& node) {
    for (const auto& component : node.components().subspan(1)) {
      if (auto* widget = dynamic_cast<Widget*>(component.get())) widget->Offer(*this);
    }
  }

  /// False where an inner canvas hides the node or sorts it by itself.
  bool BelongTo(const Canvas& sorted) const {
    return !canvas || canvas == &sorted || (canvas->enabled() && !canvas->overrideSorting);
  }

  Canvas* canvas = nullptr;
  CanvasGroup* group = nullptr;
  Graphic* graphic = nullptr;
  Mask* mask = nullptr;
  const UiRect* clip = nullptr;
};

}  // namespace engine
