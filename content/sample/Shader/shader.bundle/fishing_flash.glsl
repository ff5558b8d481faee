// A colour laid over the picture by `_FlashValue`, its alpha included.
#pragma name Fishing/ImageEffect/Flash
#pragma texture _MainTex
#pragma float _FlashValue 0
#pragma color _FlashColor 1 1 1 1

#pragma fragment
void main() {
  vec4 seen = texture(_MainTex, uv);
  fragColor = vec4(mix(seen.rgb, _FlashColor.rgb, clamp(_FlashValue * _FlashColor.a, 0.0, 1.0)), seen.a);
}
