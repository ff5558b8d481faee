#pragma once

#include "engine/core/object.h"
#include "engine/math/vector.h"
#include "engine/render/camera.h"
#include "engine/world/ui_rect.h"

/// Screen points into world and UI space.
class PositionTrans : public engine::Object {
 public:
  /// The viewport point of the screen point, at depth 0, as `camera` sees it.
  static engine::Vector3 ScreenToWorld(engine::Vector2 screenPos, engine::Camera& camera);
  /// In `uiRect`'s local space; (0, 0, 0) without a camera.
  static engine::Vector3 ScreenToLocalForUI(engine::Vector2 screenPos, engine::UiRect& uiRect,
                                            const engine::Ref<engine::Camera>& uiCamera);
};
