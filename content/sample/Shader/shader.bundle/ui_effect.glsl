#pragma name UI/Effect
#pragma texture _MainTex white
#pragma color _Color
#pragma float _Alpha 1
#pragma vector _ClipArea -100000 100000 -100000 100000
#pragma keywords RECT_CLIP
#include "blended"

#pragma fragment
// An effect inside a window: it fades with the window's group alpha, and is cut to the rectangle of a scrolled view.
void main() {
  vec4 color = _MainTex_At(uv) * vertexColor * _Color;
#ifdef RECT_CLIP
  if (worldPosition.x < _ClipArea.x || worldPosition.x > _ClipArea.y || worldPosition.y < _ClipArea.z ||
      worldPosition.y > _ClipArea.w) {
    discard;
  }
#endif
  fragColor = vec4(color.rgb, color.a * _Alpha);
}
