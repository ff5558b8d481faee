#include "ui/bindings.h"

#include "engine/core/describe.h"

using namespace engine;

void UI::RegisterTextTypes(Types& /*types*/) {}
