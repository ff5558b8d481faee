/*
 * Turns single-finger taps into callbacks on the nodes under them. OnUpdate reads the touches each
 * frame and keeps three things between frames: which fingers have moved, which one was last alone,
 * and whether it was over the widgets. When a lone finger lifts and passes these tests, Pick casts
 * a ray and calls what AddTouchCallback stored for the node it hits.
 */
#include "scene/input/camera_pick.h"

#include <algorithm>

#include "engine/core/context.h"
#include "engine/physics/physics.h"
#include "engine/widgets/events/raycaster.h"
#include "shell/settings/game_layer.h"

namespace Game::CameraX {

using namespace engine;

namespace {

constexpr float kReach = 100;

}  // namespace

bool CameraPick::IsPointerOverUIObject(float x, float y) { return !RaycastUi({x, y}).empty(); }

void CameraPick::AddRaycastLayerName(std::string_view layerName) {
  // Layers add up, and adding the same one twice changes nothing.
  layerMask |= Core::LayerExt::GameLayer::GetLayerMask({layerName});
}

void CameraPick::AddTouchCallback(Node& target, TouchCallback callback) {
  // The callbacks of destroyed nodes are let go once the callbacks have grown to twice as many as the last look left,
  // so that looking costs a constant for each addition.
  if (callbacks.size() >= nextLook) {
    std::erase_if(callbacks, [](const auto& entry) { return !entry.first; });
    // With 5 callbacks left, the next look comes at 10. The minimum of 1 covers a map that has
    // become empty.
    nextLook = std::max<std::size_t>(2 * callbacks.size(), 1);
  }
  callbacks.try_emplace(target, std::move(callback));
}

void CameraPick::OnUpdate() {
  if (layerMask == 0) return;
  const auto touches = State<Input>().touches();
  if (touches.size() == 1) return FollowOnlyTouch(touches.front());
  // With no finger down, all memory of earlier ones is dropped, so a finger id that is used again
  // does not count as moved.
  if (touches.empty()) {
    overUi = false;
    lastFingerId = 0;
    movedFingers.clear();
  }
  for (const Touch& touch : touches) {
    // With several fingers down nothing is picked, but movement is still noted. A finger that
    // moved now cannot tap later as the last one left.
    NoteMove(touch);
    if (touch.phase == TouchPhase::Ended) std::erase(movedFingers, touch.fingerId);
  }
}

bool CameraPick::HasMoved(int finger) const { return std::ranges::count(movedFingers, finger) > 0; }

void CameraPick::NoteMove(const Touch& touch) {
  if (touch.phase == TouchPhase::Moved && !HasMoved(touch.fingerId)) movedFingers.push_back(touch.fingerId);
}

void CameraPick::FollowOnlyTouch(const Touch& touch) {
  if (lastFingerId != 0 && lastFingerId != touch.fingerId) overUi = false;
  lastFingerId = touch.fingerId;

  NoteMove(touch);
  // Moved and Ended keep the last answer, so lifting is judged by where the finger last went down
  // or rested.
  if (touch.phase == TouchPhase::Began || touch.phase == TouchPhase::Stationary) {
    overUi = IsPointerOverUIObject(touch.position.x, touch.position.y);
  }
  if (touch.phase == TouchPhase::Ended && !overUi && !HasMoved(touch.fingerId)) Pick(touch.position);
}

void CameraPick::Pick(Vector2 screenPoint) {
  if (!camera || !camera->enabled()) return;
  const auto hit = Physics::Raycast(camera->ScreenPointToRay(screenPoint), kReach, layerMask);
  if (!hit) return;
  Node& target = hit->collider->node();
  // Only the node of the collider that was hit is looked up. Its parents are not tried, and a node
  // without a callback still hides those behind it.
  if (const auto found = callbacks.find(target); found != callbacks.end()) found->second(target);
}

}  // namespace Game::CameraX
