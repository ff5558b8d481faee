#pragma name Unlit/Transparent
#pragma texture _MainTex
#pragma color _Color
#include "blended"

#pragma fragment
void main() { fragColor = SAMPLE(_MainTex, uv) * vertexColor * _Color; }
