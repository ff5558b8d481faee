// Water drops running down the fishing camera's lens. Each drop bends the picture behind it; `_BumpMap` adds the
// ripples of its own picture, drifting down at `_RippleSpeed`. All of it fades with `_RippleIntensity`.
#pragma name Fishing/ImageEffect/WaterRipple
#pragma texture _MainTex
#pragma texture _BumpMap flat
#pragma float _BumpMapOffset 0
#pragma float _RippleSpeed 0
#pragma float _RippleIntensity 0.39

#pragma fragment
float Hash(vec2 cell) { return fract(sin(dot(cell, vec2(12.9898, 78.233))) * 43758.5453); }

// The slope of the drops over this point, from a grid of cells that each hold one drop sliding down.
vec2 Drops(vec2 at) {
  vec2 grid = vec2(9.0, 5.0);
  vec2 cell = floor(at * grid);
  float fall = fract(Hash(cell) + time * (0.05 + 0.08 * Hash(cell + 7.0)) + _RippleSpeed * time);
  vec2 centre = vec2(0.25 + 0.5 * Hash(cell + 3.0), 1.0 - fall);
  vec2 offset = (fract(at * grid) - centre) * vec2(1.0, 1.6);
  float size = 0.16 + 0.14 * Hash(cell + 11.0);
  float inside = 1.0 - smoothstep(size * 0.7, size, length(offset));
  return offset / size * inside;
}

void main() {
  vec2 drift = vec2(_BumpMapOffset, time * _RippleSpeed);
  vec2 bump = texture(_BumpMap, uv + drift).xy * 2.0 - 1.0;
  vec2 slope = (Drops(uv + vec2(_BumpMapOffset, 0.0)) * 0.09 + bump * 0.05) * _RippleIntensity / 0.39;
  vec4 seen = texture(_MainTex, uv - slope);
  float shine = clamp(dot(slope, vec2(-0.7, 0.7)) * 4.0, 0.0, 1.0);
  fragColor = vec4(seen.rgb + shine * 0.35, seen.a);
}
