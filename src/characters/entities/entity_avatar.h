#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "engine/world/node.h"

namespace Core::Entities {

/// On the root of the templates that entities wear as avatars, fashions and accessories.
class EntityAvatar : public engine::Component {
 public:
  using Points = std::vector<engine::Ref<engine::Transform>>;

  engine::Ref<engine::Animator> _Animator;
  /// Skinned, on a model that takes or is a fashion.
  engine::Ref<engine::Renderer> _Renderer;
  /// The skeleton, in the order of the renderer's bones.
  Points _FashionBones;
  Points _AccessoryPoints;
  Points _EffectPoints;
};

}  // namespace Core::Entities
