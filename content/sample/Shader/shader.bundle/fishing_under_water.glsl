// The wavering look of the world from below the surface: the picture sways by `_DistortionTexture` and by slow
// waves, and takes the water's colour.
#pragma name Fishing/ImageEffect/UnderWater
#pragma texture _MainTex
#pragma texture _DistortionTexture gray
#pragma float _DistortionIntensity 0
#pragma float _DistortionSpeed 0

#pragma fragment
void main() {
  float t = time * _DistortionSpeed;
  vec2 waves = vec2(sin(uv.y * 23.0 + t * 2.1), cos(uv.x * 17.0 + t * 1.7));
  vec2 pattern = texture(_DistortionTexture, uv * 2.0 + vec2(t * 0.05, t * 0.03)).rg * 2.0 - 1.0;
  vec2 shift = (waves * 0.5 + pattern) * _DistortionIntensity;
  vec3 seen = texture(_MainTex, uv + shift).rgb;
  fragColor = vec4(mix(seen, seen * vec3(0.55, 0.85, 0.95), clamp(_DistortionIntensity * 20.0, 0.0, 0.6)), 1.0);
}
