// A tinted mirror, for either SceneWater.
#pragma name Scene/Mirror
#pragma texture _ReflectionTex black
#pragma matrix _ProjMatrix
#pragma color _Color
#pragma keywords WATER_SIMPLE
varying vec4 inPicture;

#pragma vertex
void main() {
  PassOn(inPosition);
  // The matrix starts from the mesh's space with its scale already applied.
  vec3 scale = vec3(length(objectToWorld[0].xyz), length(objectToWorld[1].xyz), length(objectToWorld[2].xyz));
  inPicture = _ProjMatrix * vec4(inPosition * scale, 1.0);
}

#pragma fragment
void main() {
#ifdef WATER_SIMPLE
  fragColor = vec4(Fogged(_Color.rgb * ambientSky), 1.0);
#else
  fragColor = vec4(Fogged(_Color.rgb * textureProj(_ReflectionTex, inPicture).rgb), 1.0);
#endif
}
