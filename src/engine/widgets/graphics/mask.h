#pragma once

#include "engine/widgets/events/raycaster.h"
#include "engine/widgets/graphics/graphic.h"

namespace engine {

/// Shows what lies below its node only inside the node's rectangle, and refuses hits outside it. What lies wholly
/// outside is not drawn at all. The clipping does not turn with the node.
class RectMask : public Widget, public HitFilter {
 public:
  bool IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& camera) override {
    return ContainsScreenPoint(rect(), screenPoint, camera);
  }

 private:
  void OnEnable() override { rect(); }
  void Offer(CanvasParts& parts) override;
};

/// Shows what lies below its node only where the node's graphic is not transparent. Hits are refused outside the
/// rectangle.
class Mask : public Widget, public HitFilter {
 public:
  bool showGraphic = true;

  Ref<Graphic> graphic() const { return node().GetComponent<Graphic>(); }
  bool IsRaycastLocationValid(Vector2 screenPoint, const Ref<Camera>& camera) override {
    return !graphic() || ContainsScreenPoint(rect(), screenPoint, camera);
  }

 private:
  void Offer(CanvasParts& parts) override;
};

}  // namespace engine
