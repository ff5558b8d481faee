#include "fishing/bindings.h"

void Fishing::RegisterFishingTypes(engine::Types& types) {
  RegisterViewTypes(types);
  RegisterEffectTypes(types);
  RegisterCameraTypes(types);
  RegisterCastTypes(types);
  RegisterSkillTypes(types);
  RegisterGuideTypes(types);
}
