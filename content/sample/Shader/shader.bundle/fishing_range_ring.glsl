// A ring or band on the water that shows only near the fish: it fades out with the distance from `_FishPos`
// beyond `_VisibleDistance`, by `_VisibleFactor`. The ring meshes wind either way, so both faces are drawn.
#pragma name Fishing/RangeRing
#pragma texture _MainTex white
#pragma color _Color 1 1 1 1
#pragma vector _FishPos 0 0 0 0
#pragma float _VisibleDistance 1000
#pragma float _VisibleFactor 1
#pragma queue transparent
#pragma blend alpha
#pragma cull off
#pragma depth_write off

#pragma fragment
void main() {
  float away = distance(worldPosition.xz, _FishPos.xz);
  float shown = clamp(1.0 - (away - _VisibleDistance) * _VisibleFactor, 0.0, 1.0);
  vec4 paint = _MainTex_At(uv) * _Color * vertexColor;
  fragColor = vec4(paint.rgb, paint.a * shown);
}
