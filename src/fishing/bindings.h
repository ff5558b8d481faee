#pragma once

namespace engine {
class Types;
}

namespace Fishing {

void RegisterFishingTypes(engine::Types& types);

// Its sub-folders' shares. The view's status contract comes first: every part derives from it.
void RegisterViewTypes(engine::Types& types);
// The root and the facade come after the parts, whose classes they name.
void RegisterFishingObjectTypes(engine::Types& types);
void RegisterFacadeTypes(engine::Types& types);
void RegisterFormulaTypes(engine::Types& types);
namespace Rod {
void RegisterRodTypes(engine::Types& types);
}
namespace Fish {
void RegisterFishTypes(engine::Types& types);
}
namespace Floats {
void RegisterFloatsTypes(engine::Types& types);
}
/// The line and the tackle box.
namespace Line {
void RegisterLineTypes(engine::Types& types);
}
void RegisterEffectTypes(engine::Types& types);
void RegisterCameraTypes(engine::Types& types);
void RegisterCastTypes(engine::Types& types);
void RegisterSkillTypes(engine::Types& types);
void RegisterGuideTypes(engine::Types& types);

}  // namespace Fishing
