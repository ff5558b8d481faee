#pragma once

#include "engine/world/component.h"
#include "engine/world/ui_rect.h"

namespace UI {

/// Clips the effects below its node to a rectangle: their shaders drop what lies outside "_ClipArea" while
/// "RECT_CLIP" is on.
class UIEffectClip : public engine::Component {
 public:
  void SetClipRectTransform(const engine::Ref<engine::UiRect>& rect);
};

/// Names, for the scripts, the viewport that a window's effects are clipped to.
class UIEffectClipViewport : public engine::Component {
 public:
  engine::Ref<engine::UiRect> viewport;
};

/// Holds, for the scripts, the drawing order that a window gives its effects.
class UIEffectDefaultDepth : public engine::Component {
 public:
  int effectDepth = 0;
};

}  // namespace UI
