#include "aquarium/bindings.h"

void Aquarium::RegisterAquariumTypes(engine::Types&) {}
