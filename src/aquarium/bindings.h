/*
 * Declares the call that registers the aquarium's types and the six it is made of; a forward
 * declaration of Types is enough for the references.
 */
#pragma once

namespace engine {
class Types;
}

namespace Aquarium {

void RegisterAquariumTypes(engine::Types& types);

// Its sub-folders' shares.
void RegisterTankTypes(engine::Types& types);
void RegisterFishTypes(engine::Types& types);
void RegisterStateTypes(engine::Types& types);
void RegisterInputTypes(engine::Types& types);
void RegisterFrontTypes(engine::Types& types);
void RegisterSwimmerTypes(engine::Types& types);

}  // namespace Aquarium
