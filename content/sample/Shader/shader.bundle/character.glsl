#pragma name Character/Standard
#include "patterned_lit"
