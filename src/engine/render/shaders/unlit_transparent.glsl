#pragma name Unlit/Transparent
#pragma texture _MainTex
#pragma color _Color
#include "blended"

#pragma fragment
void main() { fragColor = _MainTex_At(uv) * vertexColor * _Color; }
