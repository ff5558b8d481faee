#pragma name Sample/Tinted
#pragma texture _MainTex white
#pragma color _Color

#pragma fragment
void main() { fragColor = _MainTex_At(uv) * vertexColor * _Color; }
