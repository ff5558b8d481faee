// The glowing markers of the cast display and the fight, tinted by `_TintColor`. Both faces are drawn.
#pragma name Fishing/Marker
#pragma texture _MainTex white
#pragma color _TintColor 0.5 0.5 0.5 0.5
#pragma queue transparent
#pragma blend additive
#pragma cull off
#pragma depth_write off
#pragma depth_test off

#pragma fragment
void main() {
  vec4 paint = 2.0 * _TintColor * _MainTex_At(uv) * vertexColor;
  fragColor = vec4(paint.rgb * paint.a, paint.a);
}
