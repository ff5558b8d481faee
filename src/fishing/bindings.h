#pragma once

namespace engine {
class Types;
}

namespace Fishing {

void RegisterFishingTypes(engine::Types& types);

// Its sub-folders' shares.

}  // namespace Fishing
