#pragma name Unlit/Color
#pragma color _Color

#pragma fragment
void main() { fragColor = _Color; }
