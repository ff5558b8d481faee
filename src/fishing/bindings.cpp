/*
 * Registers the fishing types by calling one function per part, the view's first, the parts' next,
 * then the root's, the facade's and finally the formulas'.
 */
#include "fishing/bindings.h"

void Fishing::RegisterFishingTypes(engine::Types& types) {
  RegisterViewTypes(types);
  Rod::RegisterRodTypes(types);
  Fish::RegisterFishTypes(types);
  Floats::RegisterFloatsTypes(types);
  Line::RegisterLineTypes(types);
  RegisterEffectTypes(types);
  RegisterCameraTypes(types);
  RegisterCastTypes(types);
  RegisterSkillTypes(types);
  RegisterGuideTypes(types);
  // The root and the facade name the parts' classes.
  RegisterFishingObjectTypes(types);
  RegisterFacadeTypes(types);
  RegisterFormulaTypes(types);
}
