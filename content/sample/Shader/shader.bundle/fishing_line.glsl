// The fishing line: one flat colour, drawn over the water and under the interface.
#pragma name Fishing/Line
#pragma color _Color 1 0 0 1
#pragma depth_write off

#pragma fragment
void main() { fragColor = _Color; }
