// Two passes that blur "_MainTex": the first across, the second upward. "_Size" spreads the samples, in texels.
#pragma texture _MainTex
#pragma float _Size 1

#pragma fragment
// Nine Gaussian taps, of which the bilinear filter reads two at a time.
vec4 Blurred(vec2 direction) {
  vec2 stride = direction * _MainTex_Texel * _Size;
  vec4 inner = texture(_MainTex, uv + stride * 0.69) + texture(_MainTex, uv - stride * 0.69);
  vec4 outer = texture(_MainTex, uv + stride * 1.62) + texture(_MainTex, uv - stride * 1.62);
  return texture(_MainTex, uv) * 0.228 + inner * 0.316 + outer * 0.07;
}

#pragma pass
#pragma fragment
void main() { fragColor = Blurred(vec2(1.0, 0.0)); }

#pragma pass
#pragma fragment
void main() { fragColor = Blurred(vec2(0.0, 1.0)); }
