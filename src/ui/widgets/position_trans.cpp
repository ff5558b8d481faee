/*
 * Divides a screen point by the screen size to get a viewport point, which the camera turns into
 * world space and the rect into its own space: 960 on a 1920-wide screen becomes 0.5.
 */
#include "ui/widgets/position_trans.h"

#include "engine/core/context.h"
#include "engine/device/screen.h"

using namespace engine;

Vector3 PositionTrans::ScreenToWorld(Vector2 screenPos, Camera& camera) {
  const Screen& screen = State<Screen>();
  const Vector3 viewport{screenPos.x / static_cast<float>(screen.width),
                         screenPos.y / static_cast<float>(screen.height), 0};
  return camera.ViewportToWorldPoint(viewport);
}

Vector3 PositionTrans::ScreenToLocalForUI(Vector2 screenPos, UiRect& uiRect, const Ref<Camera>& uiCamera) {
  if (!uiCamera) return {};
  return uiRect.InverseTransformPoint(ScreenToWorld(screenPos, *uiCamera));
}
