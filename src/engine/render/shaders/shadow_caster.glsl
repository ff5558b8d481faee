#pragma name Effects/ShadowCaster
#pragma cull off

#pragma fragment
void main() {}
