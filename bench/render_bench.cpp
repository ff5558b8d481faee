/*
 * Times whole frames of a lake scene built in code, with bloom off and on. Before the water is
 * drawn, its reflection component renders the scene a second time into a texture, which the
 * water's shader then reads at the pixel's place on the screen. That second pass shares the global
 * culling flag with the main one, so it must leave the flag as it was.
 */
#include <benchmark/benchmark.h>

#include "allocations.h"
#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/image_effect.h"
#include "engine/render/lighting.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_hooks.h"
#include "engine/world/world.h"

namespace engine {
namespace {

constexpr int kWaterLayer = 4;
// The steeper the view, the less the water mirrors. Seen from straight above, glancing is 0 and
// only the water's own colour is left; with TowardEye().y at 0.5 the mirrored share is 0.8 * 0.5 *
// 0.5 = 0.2; along the surface it nears 0.8.
constexpr std::string_view kWaterShader = R"(
  #pragma name Water
  #pragma texture _Reflection
  #pragma fragment
  void main() {
    vec2 ripple = sin(worldPosition.zx * vec2(3.1, 1.7) + time) * 0.004;
    float glancing = 1.0 - TowardEye().y;
    vec3 mirrored = texture(_Reflection, ScreenUv() + ripple).rgb;
    fragColor = vec4(Fogged(mix(vec3(0.05, 0.22, 0.25), mirrored, 0.8 * glancing * glancing)), 1.0);
  })";

/// Renders the scene mirrored in the plane y = 0, at half size.
class Reflection : public Component, public BeforeDrawn {
  void OnCreate() override {
    mirrored_ = Node::Create().AddComponent<Camera>();
    // Disabled, since OnBeforeDrawn renders it by hand, once the pose of the camera being drawn is
    // known.
    mirrored_->SetEnabled(false);
    // The water stays out of its own reflection: its shader reads the very texture that this
    // camera draws into.
    mirrored_->cullingMask = {~LayerBit(kWaterLayer)};
    mirrored_->targetTexture = std::make_shared<RenderTexture>(667, 375, 24);
    // The node must have its renderer and material by now, so AddShape comes before this
    // component.
    node().GetComponent<Renderer>()->material()->SetTexture("_Reflection", mirrored_->targetTexture);
  }

  void OnBeforeDrawn(Camera& camera) override {
    // The scaling acts on world positions before the view does: a point at height 3 is drawn as if
    // at -3.
    mirrored_->SetWorldToCamera(camera.worldToCamera() * Matrix4::Scaling({1, -1, 1}));
    // Mirroring one axis turns the winding of every triangle round, so without this the front
    // faces would be culled. The flag is reset right after, or the main pass would lose its own.
    State<Graphics>().invertCulling = true;
    mirrored_->Render();
    State<Graphics>().invertCulling = false;
  }

  Ref<Camera> mirrored_;
};

// Each shape gets a material of its own, so its colour touches no other shape, while the shader
// may be shared, as the trees do.
Node& AddShape(std::string_view shape, std::shared_ptr<Shader> shader, Color color, Vector3 position, Vector3 size) {
  auto& renderer = Node::Create().AddComponent<MeshRenderer>();
  renderer.mesh = Mesh::Shape(shape);
  renderer.SetSharedMaterial(std::make_shared<Material>(std::move(shader)));
  renderer.sharedMaterial()->SetColor("_Color", color);
  renderer.transform().SetPosition(position);
  renderer.transform().SetLocalScale(size);
  return renderer.node();
}

/// A jetty on a lake with 120 trees along its shore, under a sun with shadows.
Camera& BuildLake() {
  Node::Create().AddComponent<DirectionalLight>().transform().SetEulerAngles({40, 60, 0});
  auto& environment = Node::Create().AddComponent<Environment>();
  environment.sky = std::make_shared<Material>(Shader::Find("Sky/Gradient"));
  environment.fog = true;
  environment.fogColor = {0.78f, 0.87f, 0.95f};

  const auto lit = Shader::Find("Lit");
  for (int i = 0; i < 120; ++i) {
    const float height = Random::Range(6.f, 14.f);
    // One tree a degree, from -60 to 59 about the z axis that the camera looks along, each raised
    // by half its height.
    const Vector3 place = Quaternion::Euler(0, i - 60.f, 0) * Vector3{0, height / 2, Random::Range(50.f, 80.f)};
    AddShape("Sphere", lit, {0.2f, Random::Range(0.4f, 0.6f), 0.2f}, place, {5, height, 5});
  }
  AddShape("Cube", lit, {0.6f, 0.45f, 0.3f}, {0, 0.3f, 2}, {4, 0.3f, 10});
  AddShape("Sphere", lit, {0.8f, 0.3f, 0.2f}, {-0.7f, 1.35f, 5}, {0.7f, 1.8f, 0.7f});
  Node& water = AddShape("Plane", std::make_shared<Shader>(kWaterShader), {}, {}, {400, 1, 400});
  water.SetLayer(kWaterLayer);
  water.GetComponent<Renderer>()->castShadows = false;
  water.AddComponent<Reflection>();

  Node& spray = Node::Create();
  spray.transform().SetPosition({4, 0, 12});
  spray.transform().SetForward(Vector3::Up());
  spray.AddComponent<ParticleRenderer>().SetSharedMaterial(std::make_shared<Material>(Shader::Find("Particles/Alpha")));
  auto& drops = spray.AddComponent<ParticleSystem>();
  drops.rate = 200;
  drops.startSize = {0.05f, 0.1f};
  drops.startSpeed = {3, 5};
  drops.gravity = 9.8f;

  Camera& camera = Node::Create().AddComponent<Camera>();
  camera.transform().SetPosition({0, 2.5f, -1});
  camera.transform().SetEulerAngles({6, 0, 0});
  return camera;
}

/// A whole frame at 1334x750. Reading a pixel back waits until the rasteriser has finished.
void LakeFrame(benchmark::State& state) {
  World world;
  BuildLake().node().AddComponent<Bloom>().SetEnabled(state.range(0) != 0);
  Texture2D pixel(1, 1);
  const auto frame = [&] {
    world.Step(1.f / 30);
    pixel.ReadPixels({0, 0, 1, 1});
  };
  // 40 frames are 1.33 s. A drop thrown straight up at 5 under a gravity of 9.8 is back at its
  // start after 2 * 5 / 9.8 = 1.02 s, so the spray has built up before the measuring.
  for (int i = 0; i < 40; ++i) frame();
  bench::Measure(state, frame);
  state.counters["draws"] = State<Graphics>().drawCalls;
}
BENCHMARK(LakeFrame)->ArgName("bloom")->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace engine
