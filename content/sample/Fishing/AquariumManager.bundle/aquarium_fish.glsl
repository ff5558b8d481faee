#pragma name Aquarium/Fish
#include "patterned_lit"
