/*
 * Registers the aquarium's types by passing one registry to each sub-folder's function in turn.
 */
#include "aquarium/bindings.h"

void Aquarium::RegisterAquariumTypes(engine::Types& types) {
  RegisterTankTypes(types);
  RegisterFishTypes(types);
  RegisterStateTypes(types);
  RegisterInputTypes(types);
  RegisterFrontTypes(types);
  RegisterSwimmerTypes(types);
}
