/*
 * Builds a rod, a fish and a line by hand, links them through one root object and times their
 * update calls for a fight frame. The world is stepped once during setup but not in the timed
 * part, so the figures cover only the rod, line and fish calls and the moving of the fish's
 * target.
 */
#include <cmath>

#include "allocations.h"
#include "engine/world/node.h"
#include "engine/world/world.h"
#include "fishing/fish/fish_object.h"
#include "fishing/line/line_object.h"
#include "fishing/rod/rod_object.h"
#include "fishing/view/fishing_object.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.f / 30;

/// A chain of `count` nodes a metre apart along −x, each under the one before.
std::vector<Ref<Transform>> Chain(Node& parent, int count, const std::string& name) {
  std::vector<Ref<Transform>> chain;
  Node* above = &parent;
  for (int i = 0; i < count; ++i) {
    Node& bone = Node::Create(name + std::to_string(i));
    bone.SetParent(above, Keep::LocalPose);
    bone.transform().SetLocalPosition({i == 0 ? 0.f : -0.12f, 0, 0});
    chain.emplace_back(&bone.transform());
    // The next bone hangs from this one, so moving or turning a bone carries all that follow it.
    above = &bone;
  }
  return chain;
}

/// The tackle's share of a fight frame, without drawing: the rod turns its handle, bends its 21 bones toward the fish
/// and quivers; the fish takes its pushed pose; three effects travel along the line.
void FightFrame(benchmark::State& state) {
  World world;
  Node& view = Node::Create("View");
  auto& root = view.AddComponent<Fishing::FishingObject>();

  Node& rodNode = Node::Create("Rod");
  auto& rod = rodNode.AddComponent<Fishing::Rod::RodObject>();
  rod.fishingObject = &root;
  rod.root = &rodNode.transform();
  rod.boneList = Chain(rodNode, Fishing::Rod::RodObject::kBoneCount, "Rod");
  // Both lists take their length from boneList, so they must be filled after it to have one entry
  // per bone.
  rod.boneOriginPositionList.assign(rod.boneList.size(), Vector3::Zero());
  rod.boneRotateAngleList.assign(rod.boneList.size(), Vector3::Zero());
  rod.fishingStatus = Fishing::States::FISHING_STATUS::Fight;
  rod.ResetBoneRotateInfo();
  rod.SetRodBendInfo(1, 2.f, 1.f);
  rod.SetJoystickFollowPositionDirectory({0.3f, 0, -0.4f});

  Node& fishNode = Node::Create("Fish");
  auto& fish = fishNode.AddComponent<Fishing::Fish::FishObject>();
  Node& anchor = Node::Create("Anchor");
  anchor.SetParent(&fishNode, Keep::LocalPose);
  fish.root = &anchor.transform();
  fish.arrow = &fishNode.transform();
  fish.fishingObject = &root;
  fish.SetFishMoveDir({0.2f, 0, 1});

  Node& lineNode = Node::Create("Line");
  auto& line = lineNode.AddComponent<Fishing::Line::LineObject>();
  line.fishingObject = &root;
  // The line's chain starts under the parent of the rod's last bone: with 21 bones, the last is
  // Rod20 and the line hangs from Rod19. The rod's list must therefore be filled first.
  line.boneList = Chain(*rod.boneList.back()->node().parent(), Fishing::Line::LineObject::kBoneCount, "Line");
  line.fishingStatus = Fishing::States::FISHING_STATUS::Fight;
  for (int i = 0; i < 3; ++i) {
    auto& fx = Node::Create("Spark").AddComponent<Fishing::Line::LineFightFX>();
    line.AddLineFightFX(i, &fx, nullptr, 1e9f);
  }
  // The parts already point to the root; these links let the root reach them in turn, and are in
  // place before the first step.
  root.rod = &rod;
  root.fish = &fish;
  root.line = &line;
  world.Step(kFrame);

  // The time lives outside the lambda, so the fish's path carries on from one iteration to the
  // next.
  float t = 0;
  bench::Measure(state, [&] {
    t += kFrame;
    // The target circles at a constant height of -3, with x between -2 and 2 and z between 5 and
    // 7. At t = 0 it would be (0, -3, 7).
    fish.SetFishMovePos({std::sin(t) * 2, -3, 6 + std::cos(t)});
    rod.UpdateFight();
    line.UpdateFightFxList();
    fish.UpdateAI();
  });
}
BENCHMARK(FightFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
