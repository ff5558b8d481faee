#pragma once

#include <vector>

#include "engine/widgets/events/ui_event.h"
#include "engine/widgets/widget.h"

namespace engine {

/// Lets the pointer hit the graphics of the canvas on its node. A canvas with its own sorting needs its own.
class UiRaycaster final : public Widget {
 public:
  /// Passes over graphics that are seen from behind.
  bool ignoreReversedGraphics = true;

 private:
  void OnEnable() override;
};

/// A component that can refuse hits on its node and on all below it.
class HitFilter {
 public:
  virtual ~HitFilter() = default;
  virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& camera) = 0;
};

/// Every graphic that takes a hit at the screen point, front to back.
std::vector<UiHit> RaycastUi(Vector2 screenPoint);

}  // namespace engine
