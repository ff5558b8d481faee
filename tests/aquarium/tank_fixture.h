/*
 * Sets up the sample's aquarium for tests and supplies a fish state that records the input it
 * gets. AquariumTest starts the managers, puts small fish templates into the factory and reaches
 * the tank through static accessors. AddFish places a fish, and Probe then swaps its states for a
 * single ProbeState, so that input passed on to the current state ends up as words in the probe's
 * list. The accessors dereference what they look up, so they are usable once the constructor has
 * loaded the assets.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "aquarium/fish/a_fish.h"
#include "aquarium/fronts/tankora_manager.h"
#include "aquarium/input/a_feed.h"
#include "aquarium/states/a_state.h"
#include "aquarium/states/a_state_controller.h"
#include "aquarium/tank/aquarium_manager.h"
#include "aquarium/tank/fish_factory.h"
#include "aquarium/tank/fish_manager.h"
#include "aquarium/tank/fish_tank.h"
#include "characters/character_manager.h"
#include "support/shell_test.h"

namespace testing_support {

using Aquarium::AquariumManager;
using Aquarium::AquariumModeType;
using Aquarium::Fish::AFish;
using Aquarium::Fish::State::StateType;
using engine::Node;
using engine::Ref;
using engine::Vector3;
using testing::ElementsAre;
using testing::IsEmpty;

/// A fish's only state, which notes every input it is handed.
class ProbeState : public Aquarium::Fish::State::AState {
 public:
  StateType type = StateType::Swim;
  std::vector<std::string> heard;
  // Stays -1 until a "stay" arrives, so a reported count of 0 can be told from no report.
  int followingFishCount = -1;
  /// Eats any feed that lures it, at once.
  bool eatsWhenLured = false;

  StateType GetStateType() const override { return type; }

 private:
  using CameraRef = Aquarium::Fish::State::CameraRef;
  void OnInputMouseButtonDown(Vector3, const CameraRef&) override { heard.emplace_back("down"); }
  void OnInputMouseButtonStay(Vector3, const CameraRef&, int count) override {
    heard.emplace_back("stay");
    followingFishCount = count;
  }
  void OnInputMouseButtonUp(Vector3, const CameraRef&) override { heard.emplace_back("up"); }
  void OnInputMouseButtonClick(Vector3, const CameraRef&) override { heard.emplace_back("click"); }
  void OnInputSpringByFinger(Vector3, const CameraRef&) override { heard.emplace_back("spring"); }
  void OnInputSpringToByFinger(Vector3, const CameraRef&) override { heard.emplace_back("springTo"); }
  void OnInputFollowFinger(Vector3, const CameraRef&, int) override { heard.emplace_back("follow"); }
  void OnInputBeLuredByFeed(const Aquarium::Fish::State::FeedRef& feed) override {
    heard.emplace_back("lured");
    // The feed is eaten inside its own luring call, so whoever lured the fish gets control back
    // with the feed already eaten.
    if (eatsWhenLured) feed->BeEatenByFish(fish());
  }
};

/// The sample's aquarium, cloned as start-up clones it, with small fish templates of its factory's three kinds: a
/// capsule, the six controllers and no states, so that they stay where they are put.
class AquariumTest : public ShellTest {
 protected:
  AquariumTest() {
    Core::CharacterX::CharacterManager::Init();
    Tankora::TankoraManager::Init();
    // The managers and their assets come first, because manager() below dereferences the
    // aquarium's instance.
    Tankora::TankoraManager::Instance().InitAsset();
    const auto fish = LoadTemplate(kFishTemplate);
    // Indices 0, 1 and 2 share one template, and index 3 has none.
    manager()._FishFactory->_FishPrefabs = {fish, fish, fish};
  }

  static constexpr std::string_view kFishTemplate = R"({
    "name": "Fish", "components": [
      {"type": "Aquarium.Fish.NormalFish", "_AnimationController": ".", "_StateController": ".",
       "_MoveController": ".", "_InfoController": ".", "_AIController": ".", "_BodyController": ".",
       "_BodyContainer": "Body", "_CapsuleCollider": "."},
      {"type": "CapsuleCollider", "radius": 0.5, "height": 2},
      {"type": "Aquarium.Fish.NormalAnimationController"}, {"type": "Aquarium.Fish.State.NormalStateController"},
      {"type": "Aquarium.Fish.NormalMoveController"}, {"type": "Aquarium.Fish.InfoController"},
      {"type": "Aquarium.Fish.NormalAIController"}, {"type": "Aquarium.Fish.NormalBodyController"}],
    "children": [{"name": "Body"}]})";

  static AquariumManager& manager() { return *AquariumManager::Instance(); }
  static Aquarium::FishManager& fishes() { return *manager().FishTank()->FishManager(); }
  static Tankora::TankoraManager& tankora() { return Tankora::TankoraManager::Instance(); }

  /// A fish without a body, in the tank, at `position` in tank space.
  static AFish& AddFish(int id, Vector3 position = {}) {
    AFish& fish = *manager().AddFish(id, 0, 1, false);
    // Lookups such as GetFish go by this id, so it is written by hand for a fish that is added
    // without a body.
    fish._Id = id;
    fish.transform().SetLocalPosition(position);
    return fish;
  }

  /// Gives the fish a probe as its current state.
  static ProbeState& Probe(AFish& fish, StateType type = StateType::Swim) {
    auto& probe = fish.node().AddComponent<ProbeState>();
    probe.type = type;
    auto& controller = fish.StateController();
    // Replacing the whole list leaves the probe as the one state to change to. It has to be in the
    // list, with its type set, before ChangeState asks for that type. The probe belongs to the
    // fish's node, so the returned reference is good as long as that node lives.
    controller._States = {Ref<Aquarium::Fish::State::AState>(probe)};
    probe.Init(controller);
    controller.ChangeState(type);
    return probe;
  }
};

}  // namespace testing_support
