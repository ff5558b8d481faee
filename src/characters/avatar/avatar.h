#pragma once

#include <vector>

#include "characters/controller.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/world/node.h"

namespace Core::CharacterX {

/// On the root of every avatar template: the parts of the model that the services work with. Any of them may be
/// missing, and any list may have holes.
class Avatar : public engine::Component {
 public:
  using Points = std::vector<Ref<engine::Transform>>;

  Ref<engine::Animator> _Animator;
  Ref<engine::Collider> _Collider;
  /// Skinned, in a template that is worn as a fashion.
  Ref<engine::Renderer> _MainRenderer;
  std::vector<Ref<engine::Renderer>> _SubRenderers;
  /// What fashions are skinned to, by name.
  Points _FashionBones;
  // Slot n hangs under entry n.
  Points _AccessoryPoints;
  Points _EffectPoints;
  /// Where a hook can hold a fish.
  Points _HookPoints;
};

}  // namespace Core::CharacterX
