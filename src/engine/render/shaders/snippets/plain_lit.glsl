// A lit surface whose colour is that of its texture, its vertices and "_Color".
#pragma texture _MainTex
#pragma color _Color
#pragma float _Gloss 0.2
#pragma color _Emission 0 0 0
#include "lighting"

#pragma fragment
vec4 Surface() {
  vec4 albedo = _MainTex_At(uv) * vertexColor * _Color;
  return vec4(Fogged(Lit(albedo.rgb, normalize(worldNormal), _Gloss) + _Emission.rgb), albedo.a);
}
