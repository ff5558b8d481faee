// The sun, its shadows and the ambient light.
#pragma keywords SHADOWS

#pragma fragment
uniform float highlights;  // 0 while per-pixel lights are off, and otherwise 1.

#ifdef SHADOWS
uniform highp sampler2DShadow shadowMap;
uniform mat4 worldToShadow;
uniform float shadowStrength;

// How much of the sun reaches this fragment. Shadows fade out toward the rim of the map.
float Sunlight() {
  vec3 at = (worldToShadow * vec4(worldPosition, 1.0)).xyz;
  vec3 fromMiddle = abs(at - 0.5);
  float inside = clamp((0.5 - max(max(fromMiddle.x, fromMiddle.y), fromMiddle.z)) * 16.0, 0.0, 1.0);
  return 1.0 - (1.0 - texture(shadowMap, at)) * shadowStrength * inside;
}
#else
float Sunlight() { return 1.0; }
#endif

vec3 Ambient(vec3 normal) { return mix(ambientGround, ambientSky, normal.y * 0.5 + 0.5); }

// The colour of a surface. `normal` has length 1, and `gloss` runs from 0 for matt to 1.
vec3 Lit(vec3 albedo, vec3 normal, float gloss) {
  vec3 sun = sunColor * max(dot(normal, sunDirection), 0.0) * Sunlight();
  float facing = max(dot(normal, normalize(sunDirection + TowardEye())), 0.0);
  // A cheap stand-in for raising `facing` to a high power.
  float sharpness = 16.0 + gloss * 112.0;
  float highlight = facing / (sharpness - (sharpness - 1.0) * facing);
  return albedo * (Ambient(normal) + sun) + sun * (highlight * highlight * gloss * highlights);
}
