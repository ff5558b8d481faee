#pragma once

#include <memory>

#include "characters/avatar/avatar.h"
#include "engine/render/material.h"

namespace Fishing::Rod {

/// Holds the rod's second main material, whose "_BlendFactor" blends the rod's look.
class RodBlender : public engine::Object {
 public:
  std::shared_ptr<engine::Material> _Mat;

  /// Takes the main renderer's own copy of its second material, so that the blend touches this rod only. Keeps the
  /// one it had when the avatar has no main renderer with two materials.
  RodBlender& SetAvatar(const engine::Ref<Core::CharacterX::Avatar>& avatar);
  RodBlender& SetBlendFactor(float factor);
};

}  // namespace Fishing::Rod
