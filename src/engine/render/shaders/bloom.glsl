#pragma name Effects/Bloom
#pragma float _Threshold 0.6
#pragma color _Tint
#pragma texture _Glow black
#include "blur"

// Shrinks the picture to a quarter, keeping what is bright.
#pragma pass
#pragma fragment
void main() {
  vec2 texel = _MainTex_Texel;
  vec3 average = 0.25 * (texture(_MainTex, uv + texel) + texture(_MainTex, uv + vec2(texel.x, -texel.y)) +
                         texture(_MainTex, uv - texel) + texture(_MainTex, uv - vec2(texel.x, -texel.y))).rgb;
  fragColor = vec4(max(average - _Threshold, 0.0) / max(1.0 - _Threshold, 0.01) * _Tint.rgb, 1.0);
}

// Lays the glow over the picture, so that nothing gets brighter than white.
#pragma pass
#pragma fragment
void main() {
  vec4 picture = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0);
  fragColor = vec4(mix(picture.rgb, vec3(1.0), texture(_Glow, uv).rgb), picture.a);
}
