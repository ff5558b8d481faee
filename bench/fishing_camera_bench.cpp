#include <cmath>

#include "allocations.h"
#include "engine/world/node.h"
#include "engine/world/world.h"
#include "fishing/camera/camera_object.h"
#include "fishing/fish/fish_object.h"
#include "fishing/view/fishing_object.h"

namespace Fishing::CameraX {
namespace {

using engine::Node;

Node& Child(const char* name, Node& parent) {
  Node& child = Node::Create(name);
  child.SetParent(&parent, engine::Keep::LocalPose);
  return child;
}

/// The camera part's own work in a frame of the fight: the fish projected twice, the follow after a fish that
/// swims to and fro across the screen, and the mix of nine sources. The view's other parts are not here.
void FishingCameraFightFrame(benchmark::State& state) {
  engine::World world;
  Node& root = Node::Create("Fishing");
  auto& view = root.AddComponent<FishingObject>();
  Node& follow = Child("CameraFollow", root);
  Node& pivot = Child("root", follow);
  Node& lens = Child("Camera", pivot);
  auto& camera = lens.AddComponent<CameraObject>();
  camera.root = &pivot.transform();
  camera.cam = lens.AddComponent<engine::Camera>();
  camera.FishingObject = view;
  camera.cameraFollowEnable = true;
  for (auto* source : {&camera.AudioSourceSceneBGM, &camera.AudioSourceEnvironmentBGM, &camera.AudioSourceFightBGM,
                       &camera.AudioSourceEnvironmentSFX, &camera.AudioSourceEffectSFX, &camera.AudioSourceRoleSFX,
                       &camera.AudioSourceRodSFX, &camera.AudioSourceFishSFX, &camera.AudioSourceLineSFX}) {
    *source = Child("Sound", root).AddComponent<engine::AudioSource>();
  }
  Node& fishNode = Child("Fish", root);
  auto& fish = fishNode.AddComponent<FishObject>();
  fish.root = &Child("FishRoot", fishNode).transform();
  view.fish = fish;
  camera.Init();
  camera.SetStatus(States::FISHING_STATUS::Fight, 0);
  world.Step(1.f / 30);
  int frame = 0;
  bench::Measure(state, [&] {
    fish.root->SetLocalPosition({8 * std::sin(0.05f * static_cast<float>(++frame)), 0, 10});
    camera.UpdateStatus();
  });
}
BENCHMARK(FishingCameraFightFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Fishing::CameraX
