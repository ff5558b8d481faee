#pragma once

namespace engine {
class Types;
}

namespace Aquarium {

void RegisterAquariumTypes(engine::Types& types);

// Its sub-folders' shares.

}  // namespace Aquarium
