#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "allocations.h"
#include "aquarium/fish/a_fish.h"
#include "aquarium/tank/fish_manager.h"
#include "aquarium/tank/fish_tank.h"
#include "characters/avatar/avatar.h"
#include "engine/animation/animator.h"
#include "engine/assets/bundle.h"
#include "engine/assets/library.h"
#include "engine/math/random.h"
#include "engine/world/template.h"
#include "engine/world/world.h"
#include "swim_clip.h"

namespace engine {
namespace {

constexpr int kBones = bench::kSwimBones;
constexpr float kFrame = 1.f / 30;

/// A cube of tank space of that side, standing on the origin and centred on it across, as the sample's tanks are.
std::string TankJson(float side) {
  const std::string half = std::to_string(side / 2);
  const std::string s = std::to_string(side);
  return R"({"name": "Tank", "components": [{"type": "Aquarium.FishTank", "_FishTankBound": "Bound", "_FishManager": "Fishes"}],
    "children": [
      {"name": "Bound", "components": [{"type": "Aquarium.FishTankBound", "_Left": "Left", "_Right": "Right",
         "_Bottom": "Bottom", "_Top": "Top", "_Back": "Back", "_Forward": "Forward", "_LeftMargin": 0.5,
         "_RightMargin": 0.5, "_BottomMargin": 0.5, "_TopMargin": 0.5, "_BackMargin": 0.5, "_ForwardMargin": 0.5}],
       "children": [{"name": "Left", "position": [-)" +
         half + R"(, 0, 0]}, {"name": "Right", "position": [)" + half + R"(, 0, 0]}, {"name": "Bottom"},
         {"name": "Top", "position": [0, )" +
         s + R"(, 0]}, {"name": "Back", "position": [0, 0, -)" + half +
         R"(]}, {"name": "Forward", "position": [0, 0, )" + half + R"(]}]},
      {"name": "Fishes", "components": [{"type": "Aquarium.FishManager"}]}]})";
}

// The wandering fish of the sample's aquarium: cruises of four paces, glides and turns on the spot. Fish aim at points
// their own distance from the middle of the tank, so that distance grows with the tank to keep them spread through it.
std::string StateNode(const std::string& name, const std::string& fields) {
  return R"({"name": ")" + name + R"(", "components": [{"type": "Aquarium.Fish.State.)" + name + R"(", )" + fields +
         "}]}";
}

std::string FishJson(float side) {
  const std::string distance = R"("_TargetPosDistanceRange": {"_Min": )" + std::to_string(0.3f * side) +
                               R"(, "_Max": )" + std::to_string(0.55f * side) + "}";
  const std::string cruise = R"("_DurationRange": {"_Min": 2, "_Max": 4}, "_InstantTurnAngleThreshold": 100, )" +
                             distance + R"(, "_TurnAngularSpeedWeightRange": {"_Min": 2.5, "_Max": 4})";
  const std::string states =
      StateNode("Swim", cruise + R"(, "_MoveSpeedRange": {"_Min": 0.5, "_Max": 0.7})") + "," +
      StateNode("Idle", cruise + R"(, "_MoveSpeedRange": {"_Min": 0.1, "_Max": 0.2})") + "," +
      StateNode("SlowSwim", cruise + R"(, "_MoveSpeedRange": {"_Min": 0.3, "_Max": 0.45})") + "," +
      StateNode("FastSwim", cruise + R"(, "_MoveSpeedRange": {"_Min": 0.9, "_Max": 1.2})") + "," +
      StateNode("PhysicsSwim", R"("_ForceMute": false, "_DurationRange": {"_Min": 2, "_Max": 3},
        "_ForceCurve": [[0, 0.2], [0.25, 2.2], [1, 0]], "_TurnAngularSpeedWeightCurve": [[0, 1], [1, 1]], "_InstantTurnAngleThreshold": 100, )" +
                                   distance) +
      "," + StateNode("InstantTurn", R"("_AngularTurnSpeed": 240, "_Drag": 0.6, "_Duration": 0.8)") + "," +
      StateNode("None", R"("_AnimatorSpeed": 1)");
  return R"({"name": "Fish", "components": [
      {"type": "Aquarium.Fish.NormalFish", "_AnimationController": ".", "_StateController": ".",
       "_MoveController": ".", "_InfoController": ".", "_AIController": ".", "_BodyController": ".",
       "_BodyContainer": "Body", "_CapsuleCollider": "."},
      {"type": "CapsuleCollider", "radius": 0.12, "height": 0.9, "axis": 2},
      {"type": "RigidBody", "useGravity": false, "isKinematic": true},
      {"type": "Aquarium.Fish.NormalAnimationController"},
      {"type": "Aquarium.Fish.State.NormalStateController", "_States": ["States/Swim", "States/Idle",
        "States/SlowSwim", "States/FastSwim", "States/PhysicsSwim", "States/InstantTurn", "States/None"]},
      {"type": "Aquarium.Fish.NormalMoveController"}, {"type": "Aquarium.Fish.InfoController"},
      {"type": "Aquarium.Fish.NormalAIController"}, {"type": "Aquarium.Fish.NormalBodyController"}],
    "children": [{"name": "Body"}, {"name": "States", "children": [)" +
         states + "]}]}";
}

Core::CharacterX::Avatar& NewBody(const std::shared_ptr<AnimatorGraph>& graph) {
  Node& body = Node::Create("Model");
  Node* parent = &body;
  for (int bone = 0; bone < kBones; ++bone) {
    Node& node = Node::Create("Bone" + std::to_string(bone));
    node.SetParent(std::exchange(parent, &node), Keep::LocalPose);
  }
  body.AddComponent<Animator>().SetGraph(graph);
  return body.AddComponent<Core::CharacterX::Avatar>();
}

/// A frame of that many wandering aquarium fish, animated and with bodies, one to every four cubic metres: their
/// states, movers, target picking and easing, and the animation and physics steps; nothing is drawn.
void WanderingFish(benchmark::State& state) {
  World world;
  Random::Seed(1);
  const float side = std::cbrt(state.range(0) * 4.f);
  const auto files =
      Bundle::FromFiles({{"tank.template.json", TankJson(side)}, {"fish.template.json", FishJson(side)}});
  const auto load = [](const char* path) {
    return std::static_pointer_cast<Template>(engine::State<Library>().Resolve(path, *kTypeOf<Template>));
  };
  Node& tank = Instantiate(*load("tank.template.json"));
  Aquarium::FishManager& fishes = *tank.GetComponent<Aquarium::FishTank>()->FishManager();
  const auto fish = load("fish.template.json");
  const auto graph = bench::SwimGraph();
  for (int i = 0; i < state.range(0); ++i) {
    Aquarium::Fish::AFish& agent = *Instantiate(*fish).GetComponent<Aquarium::Fish::AFish>();
    fishes.AddFish(agent, true);
    agent.Init(i, NewBody(graph), 1);
  }
  for (int frame = 0; frame < 300; ++frame) world.Step(kFrame);

  bench::Measure(state, [&] { world.Step(kFrame); });
}
// The larger tank waits on memory, so its time varies with what else the machine's cache holds: the fastest of
// several runs is the one to compare.
BENCHMARK(WanderingFish)
    ->Arg(200)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(8)
    ->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", [](const std::vector<double>& times) { return std::ranges::min(times); });

}  // namespace
}  // namespace engine
