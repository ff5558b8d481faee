#pragma name Particles/Alpha
#pragma texture _MainTex
#pragma color _TintColor
#include "blended"

#pragma fragment
void main() {
  vec4 color = _MainTex_At(uv) * vertexColor * _TintColor;
  fragColor = vec4(Fogged(color.rgb), color.a);
}
