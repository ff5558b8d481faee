// What a render slot swaps in while its shadows are on. The renderer's own flags do the rest.
#pragma name Character/Standard_SC
#include "patterned_lit"
