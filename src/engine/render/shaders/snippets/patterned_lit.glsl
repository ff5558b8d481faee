// A whole opaque, lit shader with three optional layers, each under a keyword.
#pragma texture _MainTex white
#pragma color _Color
#pragma float _Gloss 0.2
// Laid over the lit surface by its alpha: a flash or a highlight.
#pragma color _FinalColor 0 0 0 0
// A pattern printed on the surface.
#pragma texture _StampMap black
#pragma color _StampColor
// A glow that drifts across it.
#pragma texture _FlowMap black
#pragma color _FlowColor 0.4 0.7 1 1
#pragma vector _FlowSpeed 0.2 0.1 0 0
// The surroundings that it mirrors, as a panorama.
#pragma texture _CubeMap black
#pragma float _Reflection 0.35
#pragma keywords _STAMPMAP _FLOWMAP _CUBEMAP
#include "lighting"

#pragma fragment
void main() {
  vec3 normal = normalize(worldNormal);
  vec3 albedo = (_MainTex_At(uv) * vertexColor * _Color).rgb;
#ifdef _STAMPMAP
  vec4 stamp = _StampMap_At(uv);
  albedo = mix(albedo, _StampColor.rgb, stamp.r * stamp.a * _StampColor.a);
#endif
  vec3 color = Lit(albedo, normal, _Gloss);
#ifdef _FLOWMAP
  color += _FlowMap_At(uv + _FlowSpeed.xy * time).rgb * _FlowColor.rgb;
#endif
#ifdef _CUBEMAP
  vec3 mirrored = reflect(-TowardEye(), normal);
  vec2 inPanorama = vec2(atan(mirrored.x, mirrored.z) / 6.2832, mirrored.y * 0.5) + 0.5;
  color = mix(color, _CubeMap_At(inPanorama).rgb, _Reflection);
#endif
  fragColor = vec4(Fogged(mix(color, _FinalColor.rgb, _FinalColor.a)), 1.0);
}
