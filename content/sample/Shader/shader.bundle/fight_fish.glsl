// A hooked fish that can fade: the character's look, with "_TransparentValue" as its opacity.
#pragma name Fishing/FightFish
#pragma texture _MainTex white
#pragma color _Color
#pragma float _Gloss 0.6
#pragma float _TransparentValue 1
#pragma queue transparent
#pragma blend alpha
#include "lighting"

#pragma fragment
void main() {
  vec3 skin = (_MainTex_At(uv) * vertexColor * _Color).rgb;
  fragColor = vec4(Fogged(Lit(skin, normalize(worldNormal), _Gloss)), _TransparentValue * _Color.a);
}
