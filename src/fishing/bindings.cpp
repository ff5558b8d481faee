#include "fishing/bindings.h"

void Fishing::RegisterFishingTypes(engine::Types& types) {
  RegisterViewTypes(types);
  RegisterFishingObjectTypes(types);
  RegisterFacadeTypes(types);
  RegisterFormulaTypes(types);
  Rod::RegisterRodTypes(types);
  Fish::RegisterFishTypes(types);
  Floats::RegisterFloatsTypes(types);
  Line::RegisterLineTypes(types);
}
