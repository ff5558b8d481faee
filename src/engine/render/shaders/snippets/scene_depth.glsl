// For blended shaders: what lies behind the fragment.
#pragma keywords SCENE_DEPTH

#pragma fragment
#ifdef SCENE_DEPTH
uniform highp sampler2D sceneDepth;

// How much further away the opaque scene is than this fragment.
float DepthBehind() {
  float stored = texelFetch(sceneDepth, ivec2(gl_FragCoord.xy), 0).r;
  vec4 seen = clipToView * vec4(vec3(ScreenUv(), stored) * 2.0 - 1.0, 1.0);
  return -seen.z / seen.w - eyeDepth;
}
#else
// Without the camera's depth texture, all is far behind.
float DepthBehind() { return 1e4; }
#endif
