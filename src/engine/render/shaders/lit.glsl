#pragma name Lit
#include "plain_lit"

#pragma fragment
void main() { fragColor = vec4(Surface().rgb, 1.0); }
