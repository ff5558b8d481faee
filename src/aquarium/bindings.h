#pragma once

namespace engine {
class Types;
}

namespace Aquarium {

void RegisterAquariumTypes(engine::Types& types);

// Its sub-folders' shares.
void RegisterFishTypes(engine::Types& types);
void RegisterStateTypes(engine::Types& types);

}  // namespace Aquarium
