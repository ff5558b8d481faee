#pragma name Projector
#pragma texture _MainTex
#pragma color _Color
#include "blended"
#pragma cull back
#pragma depth_bias on

#pragma fragment
uniform mat4 worldToProjector;  // To the projector's clip space.

void main() {
  vec4 at = worldToProjector * vec4(worldPosition, 1.0);
  fragColor = _MainTex_At(at.xy / at.w * 0.5 + 0.5) * _Color;
  if (any(greaterThan(abs(at.xyz), at.www))) discard;
}
