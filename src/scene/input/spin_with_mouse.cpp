/*
 * Rotates a node by the mouse's horizontal movement, from a press on its collider until the button
 * is released. Each frame it first makes sure of a camera, since the press is tested with a ray
 * through it.
 */
#include "scene/input/spin_with_mouse.h"

#include "engine/core/context.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/world/node.h"

using namespace engine;

namespace {

Ref<Camera> FirstCameraShowing(int layer) {
  for (const Ref<Camera>& camera : Camera::All()) {
    if (camera->cullingMask.Has(layer)) return camera;
  }
  return nullptr;
}

}  // namespace

bool SpinWithMouse::IsUnder(Vector2 screenPoint) const {
  const auto hit = Physics::Raycast(Camera->ScreenPointToRay(screenPoint));
  // The collider must sit on this very node. One on a child does not count.
  return hit && &hit->collider->node() == &node();
}

void SpinWithMouse::OnUpdate() {
  if (!Camera) Camera = FirstCameraShowing(node().layer());
  if (!Camera) return;

  const Input& input = State<Input>();
  // Tested only at the press, so the pointer may leave the collider during the drag.
  if (input.WentDown(MouseButton::Primary)) dragging = IsUnder(input.mousePosition());
  if (input.WentUp(MouseButton::Primary)) dragging = false;
  if (dragging)
    transform().SetLocalEulerAngles(transform().localEulerAngles() - Vector3::Up() * input.Axis("Mouse X") * speed);
}
