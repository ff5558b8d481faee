// Every shader starts with this.

uniform mat4 objectToWorld, objectToClip, worldToView, worldToClip, clipToView;
uniform vec3 eyePosition;
uniform vec2 targetSize;  // In pixels.
uniform float time;       // Scaled seconds since the start.

uniform vec3 sunDirection;  // Toward the sun.
uniform vec3 sunColor, ambientSky, ambientGround;
uniform vec3 fogColor;
uniform vec2 fogRamp;  // Where the fog starts, and how much thicker it gets with each unit.

// What PassOn hands to the fragment stage. Those that it does not read cost nothing.
varying vec2 uv;
varying vec4 vertexColor;
varying vec3 worldPosition;
varying vec3 worldNormal;  // Not of length 1.
varying float eyeDepth;    // The distance ahead of the camera.

#pragma vertex
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
layout(location = 2) in vec4 inTangent;
layout(location = 3) in vec4 inColor;
layout(location = 4) in vec2 inUv;
layout(location = 5) in vec2 inUv1;
layout(location = 6) in vec2 inUv2;
layout(location = 7) in vec2 inUv3;

// Two passes over one mesh must agree on its depth.
invariant gl_Position;

// Right under uneven scales too.
vec3 NormalToWorld(vec3 normal) {
  mat3 m = mat3(objectToWorld);
  mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
  return normalize(cofactors * normal) * sign(dot(m[0], cofactors[0]));
}

// Puts the vertex at a point of the mesh's space, and fills the varyings above.
void PassOn(vec3 position) {
  vec4 world = objectToWorld * vec4(position, 1.0);
  gl_Position = objectToClip * vec4(position, 1.0);
  uv = inUv;
  vertexColor = inColor;
  worldPosition = world.xyz;
  worldNormal = NormalToWorld(inNormal);
  eyeDepth = -(worldToView * world).z;
}

#pragma fragment
out vec4 fragColor;

vec2 ScreenUv() { return gl_FragCoord.xy / targetSize; }
vec3 TowardEye() { return normalize(eyePosition - worldPosition); }
float FogAmount() { return clamp((eyeDepth - fogRamp.x) * fogRamp.y, 0.0, 1.0); }
vec3 Fogged(vec3 rgb) { return mix(rgb, fogColor, FogAmount()); }
