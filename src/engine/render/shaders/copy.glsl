#pragma name Effects/Copy
#pragma texture _MainTex

#pragma fragment
void main() { fragColor = texture(_MainTex, uv); }
