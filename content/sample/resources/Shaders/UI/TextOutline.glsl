#pragma name UI/TextOutline
#pragma texture _MainTex
#pragma color _OutlineColor 0 0 0 0.5
#pragma float _OutlineWidth 1
#include "blended"

// The box of the glyph in the font's atlas, which the outline must not reach beyond.
varying vec2 glyphMin;
varying vec2 glyphMax;

#pragma vertex
void main() {
  PassOn(inPosition);
  glyphMin = inUv1;
  glyphMax = inUv2;
}

#pragma fragment
float Coverage(vec2 at) { return texture(_MainTex, clamp(at, glyphMin, glyphMax)).a; }

void main() {
  vec4 glyph = texture(_MainTex, uv) * vertexColor;
  vec2 reach = _MainTex_Texel * _OutlineWidth;
  float around = 0.0;
  for (int i = 0; i < 12; ++i) {
    float angle = float(i) * 0.5235988;
    around = max(around, Coverage(uv + vec2(cos(angle), sin(angle)) * reach));
  }
  float outline = _OutlineColor.a * around * vertexColor.a;
  float alpha = glyph.a + outline * (1.0 - glyph.a);
  vec3 rgb = (glyph.rgb * glyph.a + _OutlineColor.rgb * outline * (1.0 - glyph.a)) / max(alpha, 1e-4);
  fragColor = vec4(rgb, alpha);
}
