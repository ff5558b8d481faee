#pragma name Unlit/Texture
#pragma texture _MainTex
#pragma color _Color

#pragma fragment
void main() { fragColor = vec4((_MainTex_At(uv) * vertexColor * _Color).rgb, 1.0); }
