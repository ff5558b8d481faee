/*
 * Registers the effect loader as a singleton and the effect component with its list of parts,
 * under their Core.EffectX names.
 */
#include "characters/bindings.h"

#include "characters/effects/effect_manager.h"
#include "characters/effects/effect_utils.h"
#include "engine/core/describe.h"

namespace Core::EffectX {

void RegisterEffectTypes(engine::Types& types) {
  types.Singleton<EffectManager>("Core.EffectX.EffectManager").Method("LoadEffect", &EffectManager::LoadEffect);
  types.Component<Effect>("Core.EffectX.Effect").Field("components", &Effect::components);
}

}  // namespace Core::EffectX
