#pragma once

namespace engine {
class Types;
}

namespace Fishing {

void RegisterFishingTypes(engine::Types& types);

// Its sub-folders' shares. The view's status contract comes first: every part derives from it.
void RegisterViewTypes(engine::Types& types);
void RegisterEffectTypes(engine::Types& types);
void RegisterCameraTypes(engine::Types& types);
void RegisterCastTypes(engine::Types& types);
void RegisterSkillTypes(engine::Types& types);
void RegisterGuideTypes(engine::Types& types);

}  // namespace Fishing
