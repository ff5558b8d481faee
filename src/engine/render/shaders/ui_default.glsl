#pragma name UI/Default
#pragma texture _MainTex
#pragma color _Color
#pragma keywords ALPHA_CLIP
#include "blended"

#pragma fragment
void main() {
  fragColor = texture(_MainTex, uv) * vertexColor * _Color;
#ifdef ALPHA_CLIP
  if (fragColor.a < 0.002) discard;
#endif
}
