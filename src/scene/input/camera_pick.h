#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/callback.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/world/node.h"

namespace Game::CameraX {

/// Beside a camera, it makes what that camera sees tappable. A tap is a finger that goes down off the widgets, never
/// moves, and lifts while it is the only one.
class CameraPick : public engine::Component {
 public:
  using TouchCallback = engine::Callback<void(engine::Node&)>;

  static bool IsPointerOverUIObject(float x, float y);

  /// Nothing is picked while there is no layer.
  void AddRaycastLayerName(std::string_view layerName);
  void RemoveAllRaycastLayers() { layerMask = 0; }

  /// A node keeps its first callback. Those of destroyed nodes are let go as more are added.
  void AddTouchCallback(engine::Node& target, TouchCallback callback);
  void RemoveTouchCallback(const engine::Ref<engine::Node>& target) { callbacks.erase(target); }

 private:
  void OnCreate() override { camera = node().GetComponent<engine::Camera>(); }
  void OnUpdate() override;

  bool HasMoved(int finger) const;
  void NoteMove(const engine::Touch& touch);
  void FollowOnlyTouch(const engine::Touch& touch);
  void Pick(engine::Vector2 screenPoint);

  engine::Ref<engine::Camera> camera;
  std::unordered_map<engine::Ref<engine::Node>, TouchCallback, engine::ByIdentity, engine::ByIdentity> callbacks;
  /// The count of callbacks at which those of destroyed nodes are looked for next.
  std::size_t nextLook = 0;
  std::vector<int> movedFingers;
  int layerMask = 0;
  int lastFingerId = 0;
  bool overUi = false;
};

}  // namespace Game::CameraX
