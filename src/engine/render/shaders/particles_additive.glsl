#pragma name Particles/Additive
#pragma texture _MainTex
#pragma color _TintColor
#include "blended"
#pragma blend additive

#pragma fragment
void main() {
  fragColor = _MainTex_At(uv) * vertexColor * _TintColor;
  fragColor.a *= 1.0 - FogAmount();
}
