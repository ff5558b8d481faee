// Flat-shaded scenery in its vertex colours. Light and fog are worked out for each vertex, which leaves only the shadow
// to the fragments, and the plainest level not even that.
#pragma name Scene/Scenery
#include "lighting"
varying vec3 inShade;
varying vec3 fromSun;

#pragma vertex
void main() {
  PassOn(inPosition);
  float fog = clamp((eyeDepth - fogRamp.x) * fogRamp.y, 0.0, 1.0);
  inShade = mix(inColor.rgb * mix(ambientGround, ambientSky, worldNormal.y * 0.5 + 0.5), fogColor, fog);
  fromSun = inColor.rgb * sunColor * max(dot(worldNormal, sunDirection), 0.0) * (1.0 - fog);
}

#pragma lod 100
#pragma fragment
void main() { fragColor = vec4(inShade + fromSun, 1.0); }

#pragma lod 200
#pragma fragment
void main() { fragColor = vec4(inShade + fromSun * Sunlight(), 1.0); }
