#include "aquarium/bindings.h"
#include "aquarium/swimmer/tankora_fish.h"
#include "engine/core/describe.h"

// The swimmer is driven from code alone, so it has no fields and no members for the scripts.
void Aquarium::RegisterSwimmerTypes(engine::Types& types) {
  types.Component<Tankora::TankoraFish>("Tankora.TankoraFish");
}
