// Takes a camera's frame for a blurred background: opaque, and dimmed so that a window stands out against it.
#pragma name Hidden/GrabTexBlur
#pragma texture _MainTex

#pragma fragment
void main() { fragColor = vec4(texture(_MainTex, uv).rgb * 0.85, 1.0); }
