/*
 * Finds the rod's blend material and sets its factor.
 */
#include "fishing/rod/rod_blender.h"

namespace Fishing::Rod {

RodBlender& RodBlender::SetAvatar(const engine::Ref<Core::CharacterX::Avatar>& avatar) {
  if (!avatar || !avatar->_MainRenderer) return *this;
  const auto& materials = avatar->_MainRenderer->materials();
  if (materials.size() >= 2) _Mat = materials[1];
  return *this;
}

RodBlender& RodBlender::SetBlendFactor(float factor) {
  // A factor set before a material is found is dropped, not kept for later.
  if (_Mat) _Mat->SetFloat("_BlendFactor", factor);
  return *this;
}

}  // namespace Fishing::Rod
