#include "ui/bindings.h"

void UI::RegisterUiTypes(engine::Types& types) {
  RegisterLayerTypes(types);
  RegisterHelperTypes(types);
  RegisterEventTypes(types);
  RegisterSmallComponentTypes(types);
  RegisterScrollTypes(types);
  RegisterTextTypes(types);
  RegisterUiTweenTypes(types);
  RegisterMenuAndSliderTypes(types);
}
