#pragma once

#include "engine/render/renderer.h"
#include "engine/world/transform.h"

namespace Fishing::Fish {

/// A hook model of the view's template. It hangs from its home node until a fish is loaded, then from the fish's
/// hook point.
class HookObject : public engine::Component {
 public:
  engine::Ref<engine::Transform> Pivot;   ///< Kept for content.
  engine::Ref<engine::Transform> Head;    ///< Where the line ends in the fight.
  engine::Ref<engine::Transform> Parent;  ///< Home.
  engine::Ref<engine::MeshRenderer> HookMesh;
  engine::Ref<engine::Renderer> HookRenderer;

  /// Back home at its origin, scale one, and hidden.
  void ReturnHome();
  void SetVisible(bool visible);
};

}  // namespace Fishing::Fish
