#pragma once

namespace engine {
class Types;
}

namespace Fishing {

void RegisterFishingTypes(engine::Types& types);

// Its sub-folders' shares. The view's status contract comes first: every part derives from it.
void RegisterViewTypes(engine::Types& types);

}  // namespace Fishing
