#pragma name Lit/Transparent
#include "plain_lit"
#include "blended"
#pragma cull back

#pragma fragment
void main() { fragColor = Surface(); }
