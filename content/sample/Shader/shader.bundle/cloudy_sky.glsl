// A gradient with the sun and one drifting layer of clouds, whose cover is the red of "_Clouds".
#pragma name Scene/CloudySky
#pragma color _Zenith 0.25 0.52 0.88
#pragma color _Horizon 0.8 0.89 0.95
#pragma texture _Clouds black
#pragma vector _Wind 0.003 0.001
#pragma queue background

#pragma fragment
void main() {
  vec3 direction = -TowardEye();
  float height = max(direction.y, 0.0);
  float haze = (1.0 - height) * (1.0 - height);
  vec3 sky = mix(_Zenith.rgb, _Horizon.rgb, haze * haze);

  vec3 fromSun = direction - sunDirection;
  sky += sunColor * min(0.002 / (dot(fromSun, fromSun) + 1e-6), 1.0);

  float cover = textureLod(_Clouds, direction.xz * (0.16 / (height + 0.18)) + _Wind.xy * time, 0.0).r;
  vec3 cloud = mix(vec3(1.0), vec3(0.84, 0.88, 0.94), clamp(cover * 4.0 - 2.5, 0.0, 1.0));
  fragColor = vec4(mix(sky, cloud, smoothstep(0.52, 0.66, cover) * min(height * 9.0, 0.95)), 1.0);
}
