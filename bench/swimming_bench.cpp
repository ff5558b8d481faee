/*
 * Times a frame of many fish that move, animate and collide at once. Each fish is a chain of bones
 * with an animator, a capsule body and a component that steers it and adds its contacts to one
 * counter shared by the whole tank. The fish first swim unmeasured, then the counter is cleared
 * and the measuring starts.
 */
#include <cmath>

#include "allocations.h"
#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/physics/colliders.h"
#include "engine/physics/listeners.h"
#include "engine/physics/rigid_body.h"
#include "engine/world/world.h"
#include "swim_clip.h"

namespace engine {
namespace {

constexpr int kBones = bench::kSwimBones;
constexpr float kFrame = 1.f / 30;

/// Swims in circles by its node. It leaves one side of its tank for the other, so that the density stays even.
struct Swimmer : Component, ContactListener {
  void OnUpdate() override {
    // 40 degrees a second close a circle in 9 s; at 0.8 a second its radius is about 1.15.
    transform().Rotate(Vector3::Up(), 40 * kFrame);
    const Vector3 next = transform().position() + transform().forward() * (0.8f * kFrame);
    transform().SetPosition({Repeat(next.x, side), next.y, Repeat(next.z, side)});
  }
  void OnContactStay(const Contact&) override { ++*contacts; }

  float side = 0;
  // Not owned: it points to the benchmark's own counter, the same for all fish.
  std::size_t* contacts = nullptr;
};

void AddFish(const std::shared_ptr<AnimatorGraph>& graph, float side, std::size_t& contacts) {
  Node& fish = Node::Create();
  fish.transform().SetPosition(Vector3{Random::Value(), Random::Value(), Random::Value()} * side);
  fish.transform().SetEulerAngles({0, Random::Range(0.f, 360.f), 0});
  Node* parent = &fish;
  for (int bone = 0; bone < kBones; ++bone) {
    Node& node = Node::Create("Bone" + std::to_string(bone));
    // The exchange hands over the previous node as parent and makes this one the parent of the
    // next. The names must match those of the clip's tracks.
    node.SetParent(std::exchange(parent, &node), Keep::LocalPose);
  }
  fish.AddComponent<Animator>().SetGraph(graph);
  auto& capsule = fish.AddComponent<CapsuleCollider>();
  capsule.SetAxis(2);
  capsule.SetRadius(0.15f);
  fish.AddComponent<RigidBody>().useGravity = false;
  auto& swimmer = fish.AddComponent<Swimmer>();
  // Both are set before the first step, as OnUpdate wraps by the side and OnContactStay writes
  // through the pointer.
  swimmer.side = side;
  swimmer.contacts = &contacts;
}

/// A frame of that many animated fish with capsule bodies, one to every four cubic metres.
void SwimmingFish(benchmark::State& state) {
  World world;
  std::size_t contacts = 0;
  const auto graph = bench::SwimGraph();
  // For 2000 fish the volume is 8000, so the side is 20.
  const float side = std::cbrt(state.range(0) * 4.f);
  for (int i = 0; i < state.range(0); ++i) AddFish(graph, side, contacts);
  // 300 frames are 10 s, a little over one full circle.
  for (int frame = 0; frame < 300; ++frame) world.Step(kFrame);

  // Drops the contacts counted while settling.
  contacts = 0;
  bench::Measure(state, [&] { world.Step(kFrame); });
  state.counters["contacts"] = {static_cast<double>(contacts), benchmark::Counter::kAvgIterations};
}
BENCHMARK(SwimmingFish)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
