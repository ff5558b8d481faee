// Dissolves the picture into `_DissolveTex` where the noise of `_DissolveMap` lies under the threshold, with a
// glowing edge along the front.
#pragma name Fishing/ImageEffect/Dissolve
#pragma texture _MainTex
#pragma texture _DissolveTex black
#pragma texture _DissolveMap gray
#pragma color _DissolveColor 1 1 1 1
#pragma color _DissolveEdgeColor 1 1 1 1
#pragma float _DissolveColorFactor 0
#pragma float _DissolveEdgeFactor 0
#pragma float _DissolveThreshold 0

#pragma fragment
float Hash(vec2 cell) { return fract(sin(dot(cell, vec2(12.9898, 78.233))) * 43758.5453); }

void main() {
  float noise = 0.5 * texture(_DissolveMap, uv).r + 0.5 * Hash(floor(uv * targetSize / 6.0));
  float gone = step(noise, _DissolveThreshold);
  float edge = (1.0 - gone) * (1.0 - smoothstep(0.0, 0.06, noise - _DissolveThreshold)) * step(0.001, _DissolveThreshold);
  vec3 behind = texture(_DissolveTex, uv).rgb + _DissolveColor.rgb * _DissolveColorFactor;
  vec3 seen = mix(texture(_MainTex, uv).rgb, behind, gone);
  fragColor = vec4(seen + _DissolveEdgeColor.rgb * edge * (1.0 + _DissolveEdgeFactor), 1.0);
}
