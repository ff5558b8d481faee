#include "fishing/bindings.h"

void Fishing::RegisterFishingTypes(engine::Types& types) {
  RegisterViewTypes(types);
  RegisterFishingObjectTypes(types);
  RegisterFacadeTypes(types);
  RegisterFormulaTypes(types);
}
