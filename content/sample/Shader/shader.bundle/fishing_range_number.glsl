// A number label of the cast rings: one cell of the 4 x 4 number picture. The label's own coordinates cover the top
// left cell, and the material's offset moves to the others in whole cells.
#pragma name Fishing/RangeNumber
#pragma texture _MainTex white
#pragma color _Color 1 1 1 1
#pragma queue transparent
#pragma blend alpha
#pragma cull off
#pragma depth_write off

#pragma fragment
void main() {
  vec2 cell = uv * 0.25 + vec2(0.0, 0.75) + _MainTex_Tiling.zw;
  fragColor = texture(_MainTex, cell) * _Color * vertexColor;
}
