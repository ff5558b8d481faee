#include <cmath>

#include "allocations.h"
#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/physics/colliders.h"
#include "engine/physics/listeners.h"
#include "engine/physics/rigid_body.h"
#include "engine/world/world.h"

namespace engine {
namespace {

constexpr int kBones = 10;
constexpr int kKeys = 31;
constexpr float kFrame = 1.f / 30;

/// Swims in a circle by its node, as a fish in a tank does.
struct Swimmer : Component, ContactListener {
  void OnUpdate() override {
    transform().Rotate(Vector3::Up(), 40 * kFrame);
    transform().Translate({0, 0, 0.8f * kFrame});
  }
  void OnContactStay(const Contact&) override { ++*contacts; }

  std::size_t* contacts = nullptr;
};

std::shared_ptr<AnimatorGraph> SwimGraph() {
  auto clip = std::make_shared<AnimationClip>();
  for (int bone = 0; bone < kBones; ++bone) {
    Track track{"Bone" + std::to_string(bone), PoseProperty::Rotation};
    for (int key = 0; key < kKeys; ++key) {
      const Quaternion q = Quaternion::Euler(0, 10 * std::sin(0.21f * key + bone), 0);
      track.times.push_back(key * kFrame);
      track.values.push_back({q.x, q.y, q.z, q.w});
    }
    clip->AddTrack(std::move(track));
  }
  auto graph = std::make_shared<AnimatorGraph>();
  graph->layers.push_back({.states = {{.name = "Swim", .motions = {{0, clip}}}}});
  return graph;
}

void AddFish(const std::shared_ptr<AnimatorGraph>& graph, Vector3 position, std::size_t& contacts) {
  Node& fish = Node::Create();
  fish.transform().SetPosition(position);
  fish.transform().SetEulerAngles({0, Random::Range(0.f, 360.f), 0});
  Node* parent = &fish;
  for (int bone = 0; bone < kBones; ++bone) {
    Node& node = Node::Create("Bone" + std::to_string(bone));
    node.SetParent(std::exchange(parent, &node), Keep::LocalPose);
  }
  fish.AddComponent<Animator>().SetGraph(graph);
  auto& capsule = fish.AddComponent<CapsuleCollider>();
  capsule.SetAxis(2);
  capsule.SetRadius(0.15f);
  fish.AddComponent<RigidBody>().useGravity = false;
  fish.AddComponent<Swimmer>().contacts = &contacts;
}

/// A frame of that many animated fish with capsule bodies, one to every four cubic metres.
void SwimmingFish(benchmark::State& state) {
  World world;
  std::size_t contacts = 0;
  const auto graph = SwimGraph();
  const float radius = std::cbrt(state.range(0) * 3 / kPi);
  for (int i = 0; i < state.range(0); ++i) AddFish(graph, Random::InsideUnitSphere() * radius, contacts);
  for (int frame = 0; frame < 300; ++frame) world.Step(kFrame);

  contacts = 0;
  bench::Measure(state, [&] { world.Step(kFrame); });
  state.counters["contacts"] = {static_cast<double>(contacts), benchmark::Counter::kAvgIterations};
}
BENCHMARK(SwimmingFish)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
