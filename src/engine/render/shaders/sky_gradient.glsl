#pragma name Sky/Gradient
#pragma color _Zenith 0.24 0.47 0.85
#pragma color _Horizon 0.78 0.87 0.95
#pragma color _Ground 0.45 0.5 0.52
#pragma float _SunSize 0.03
#pragma queue background

#pragma fragment
void main() {
  vec3 direction = -TowardEye();
  float clearance = 1.0 - abs(direction.y);
  float haze = clearance * clearance * clearance * clearance;
  vec3 sky = mix(direction.y > 0.0 ? _Zenith.rgb : _Ground.rgb, _Horizon.rgb, haze);
  vec3 fromSun = direction - sunDirection;
  float glow = _SunSize * _SunSize / (dot(fromSun, fromSun) + 1e-6);
  fragColor = vec4(sky + sunColor * min(glow, 1.0), 1.0);
}
