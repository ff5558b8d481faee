// A ring on the water round the float. "_BumpAmt" is how strongly it bends the water: here, how bright its crest is.
#pragma name Fishing/Ripple
#pragma texture _MainTex white
#pragma color _Color 1 1 1 0.6
#pragma float _BumpAmt 10
#include "blended"

#pragma fragment
void main() {
  vec4 ring = _MainTex_At(uv) * vertexColor * _Color;
  fragColor = vec4(ring.rgb, ring.a * clamp(_BumpAmt / 20.0, 0.0, 1.0));
}
