#include "ui/bindings.h"

void UI::RegisterUiTypes(engine::Types& types) {
  RegisterLayerTypes(types);
  RegisterHelperTypes(types);
  RegisterUiTweenTypes(types);
}
