// A lake, for WaterPlanarReflection. It is clear when looked into and a mirror when looked along. Where there is no
// reflection, as when the player has switched it off, it mirrors "_SkyColor".
#pragma name Scene/Water
#pragma texture _PlanarWater_ReflectionTex clear
#pragma texture _Ripples flat
#pragma color _SkyColor 0.62 0.78 0.92
#pragma float _Distortion 0.035
#pragma float _Clarity 0.45
#pragma queue 2600
#pragma blend premultiplied
#pragma depth_write off
varying vec4 rippleUv;  // Two layers that drift across each other.

#pragma vertex
void main() {
  PassOn(inPosition);
  rippleUv = vec4(worldPosition.xz * 0.055, worldPosition.zx * 0.17) + time * vec4(0.006, 0.011, -0.021, 0.013);
}

#pragma fragment
vec4 Water(vec2 slope) {
  vec3 toEye = TowardEye();
  slope /= 1.0 + eyeDepth * 0.05;  // Far ripples are smaller than a pixel, and would only flicker.

  vec4 seen = textureLod(_PlanarWater_ReflectionTex, ScreenUv() + slope * vec2(0.5, 1.0) * _Distortion, 0.0);
  vec3 mirrored = mix(_SkyColor.rgb, seen.rgb, seen.a);
  float grazing = 1.0 - clamp(toEye.y + dot(slope, toEye.xz) * 0.45, 0.0, 1.0);
  float mirroring = 0.1 + 0.72 * grazing * grazing * grazing;

  vec3 halfway = toEye + sunDirection;
  vec2 miss = halfway.xz / max(halfway.y, 0.01) - slope;
  float glint = max(1.0 - dot(miss, miss) * 60.0, 0.0);

  float murk = (1.0 - mirroring) * (1.0 - _Clarity * toEye.y);
  vec3 body = vertexColor.rgb * (ambientSky + sunColor * 0.45);
  return vec4(body * murk + mirrored * mirroring + sunColor * glint * glint, murk + mirroring);
}

#pragma lod 100
#pragma fragment
void main() { fragColor = Water(textureLod(_Ripples, rippleUv.xy, 0.0).xy * 3.0 - 1.5); }

#pragma lod 200
#pragma fragment
void main() {
  fragColor = Water((textureLod(_Ripples, rippleUv.xy, 0.0).xy + textureLod(_Ripples, rippleUv.zw, 0.0).xy) * 2.0 - 2.0);
}
