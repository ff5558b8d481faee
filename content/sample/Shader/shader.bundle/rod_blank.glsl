// The rod's blank: its painted colour turns toward "_BlendColor" as "_BlendFactor" goes from 0 to 1, the way a rod
// flushes under load.
#pragma name Fishing/RodBlank
#pragma color _Color
#pragma color _BlendColor 0.95 0.45 0.1 1
#pragma float _BlendFactor 0
#pragma float _Gloss 0.7
#include "lighting"

#pragma fragment
void main() {
  vec3 paint = mix((vertexColor * _Color).rgb, _BlendColor.rgb, clamp(_BlendFactor, 0.0, 1.0));
  fragColor = vec4(Fogged(Lit(paint, normalize(worldNormal), _Gloss)), 1.0);
}
