#include "fishing/bindings.h"

void Fishing::RegisterFishingTypes(engine::Types& types) { RegisterViewTypes(types); }
