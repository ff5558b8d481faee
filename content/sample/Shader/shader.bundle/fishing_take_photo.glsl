// The frozen catch photo, under a white flash that fades from full to none.
#pragma name Fishing/ImageEffect/TakePhoto
#pragma texture _MainTex
#pragma float _FlashValue 0

#pragma fragment
void main() {
  vec4 photo = texture(_MainTex, uv);
  fragColor = vec4(mix(photo.rgb, vec3(1.0), clamp(_FlashValue, 0.0, 1.0)), photo.a);
}
