// A shutter of `_Column` vertical blades. As `_Factor` goes from 0 to 1 each blade sweeps across its column from the
// left, showing `_MaskTex` behind it, with a dark edge at the blade's front.
#pragma name Fishing/ImageEffect/Shutter
#pragma texture _MainTex
#pragma texture _MaskTex black
#pragma float _Column 1
#pragma float _Factor 0

#pragma fragment
void main() {
  float across = fract(uv.x * max(_Column, 1.0));
  float shut = step(across, _Factor);
  float edge = smoothstep(0.0, 0.04, abs(across - _Factor));
  vec3 seen = mix(texture(_MainTex, uv).rgb, texture(_MaskTex, uv).rgb, shut);
  fragColor = vec4(seen * mix(0.25, 1.0, edge), 1.0);
}
