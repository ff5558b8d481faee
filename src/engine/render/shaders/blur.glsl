#pragma name Effects/Blur
#include "blur"

// Shrinks the picture.
#pragma pass
#pragma fragment
void main() { fragColor = texture(_MainTex, uv); }
