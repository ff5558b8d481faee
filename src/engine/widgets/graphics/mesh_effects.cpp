/*
 * Keeps the effects of each node in a map sorted by id, and runs them over a mesh in that order.
 */
#include "engine/widgets/graphics/mesh_effects.h"

#include <limits>

#include "engine/widgets/graphics/mesh_effect.h"

namespace engine {

void MeshEffects::Join(MeshEffect& effect) { byNode_[&effect.node()].insert_or_assign(effect.instanceId(), effect); }

void MeshEffects::Leave(const MeshEffect& effect) {
  const auto effects = byNode_.find(&effect.node());
  if (effects == byNode_.end()) return;
  effects->second.erase(effect.instanceId());
  // An emptied entry goes at once, so no node stays as a key after its last effect leaves.
  if (effects->second.empty()) byNode_.erase(effects);
}

// Found again after each effect, which may have stopped another.
void MeshEffects::Apply(const Node& node, UiMesh& mesh) const {
  // No iterator is held across ModifyMesh, so an effect may join or leave meanwhile; the search
  // resumes past the last id.
  for (int after = std::numeric_limits<int>::min();;) {
    const auto effects = byNode_.find(&node);
    if (effects == byNode_.end()) return;
    const auto next = effects->second.upper_bound(after);
    if (next == effects->second.end()) return;
    after = next->first;
    const Ref<MeshEffect> effect = next->second;
    if (effect && effect->IsActive()) effect->ModifyMesh(mesh);
  }
}

}  // namespace engine
