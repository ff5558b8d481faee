/*
 * Gives the fish tests a ready tank and builds fish on demand from JSON text. MakeFish splits the
 * given states into child nodes, spawns the fish, adds it to the tank's manager and finally
 * initialises it with a body from NewBody. That body's animator graph comes from the bundle in
 * `files`, which therefore has to stay open while a test makes fish. The small helpers at the end
 * read back the results that tests compare.
 */
#pragma once

#include <string>

#include "aquarium/fish/a_ai_controller.h"
#include "aquarium/fish/a_animation_controller.h"
#include "aquarium/fish/a_body_controller.h"
#include "aquarium/fish/a_fish.h"
#include "aquarium/fish/a_move_controller.h"
#include "aquarium/fish/info_controller.h"
#include "aquarium/states/a_state_controller.h"
#include "aquarium/tank/fish_manager.h"
#include "aquarium/tank/fish_tank.h"
#include "characters/avatar/avatar.h"
#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/world/node.h"
#include "support/world_test.h"

namespace testing_support {

using Aquarium::Fish::AFish;
using Aquarium::Fish::State::AState;
using Aquarium::Fish::State::StateType;
using engine::Node;
using engine::Quaternion;
using engine::Ref;
using engine::Vector3;

/// A tank of 20 by 10 by 20 with no margins (x and z from -10 to 10, y from 0 to 10), and fish made from a small
/// template: the six controllers, a capsule of radius 0.5 and height 2, and the states given in JSON, each on a
/// child of "States" and listed in that order. Every fish gets a body with an animator that knows the fish's
/// parameters and the states Swim, Spring and Attack.
class FishTest : public WorldTest {
 protected:
  // The members below are initialised before this body runs, so the tank already exists when the
  // seed is set. Random draws made by a test after that repeat from run to run.
  FishTest() { engine::Random::Seed(7); }

  // Margins of 0 make the limits equal to the positions of the six markers, so tests can state
  // bounds such as -10 and 10 as exact numbers.
  static constexpr std::string_view kTank = R"({
    "name": "Tank", "components": [{"type": "Aquarium.FishTank", "_FishTankBound": "Bound", "_FishManager": "Fishes"}],
    "children": [
      {"name": "Bound", "components": [{"type": "Aquarium.FishTankBound", "_Left": "Left", "_Right": "Right",
         "_Bottom": "Bottom", "_Top": "Top", "_Back": "Back", "_Forward": "Forward", "_LeftMargin": 0,
         "_RightMargin": 0, "_BottomMargin": 0, "_TopMargin": 0, "_BackMargin": 0, "_ForwardMargin": 0}],
       "children": [{"name": "Left", "position": [-10, 0, 0]}, {"name": "Right", "position": [10, 0, 0]},
                    {"name": "Bottom", "position": [0, 0, 0]}, {"name": "Top", "position": [0, 10, 0]},
                    {"name": "Back", "position": [0, 0, -10]}, {"name": "Forward", "position": [0, 0, 10]}]},
      {"name": "Fishes", "components": [{"type": "Aquarium.FishManager"}]}]})";

  // Each trigger has the name of the state it leads to. The starting floats matter to tests that
  // ease them: SwimSpeed begins at 1 and AngularSpeed at 0.
  static constexpr std::string_view kAnimator = R"({
    "parameters": {"SwimSpeed": 1, "AngularSpeed": 0, "InstantTurnDirection": 0, "AttackSpeed": 1,
                   "Swim": "trigger", "Spring": "trigger", "Attack": "trigger", "InstantTurn": "trigger"},
    "states": [{"name": "Swim"}, {"name": "Spring"}, {"name": "Attack"}, {"name": "InstantTurn"}],
    "transitions": [{"to": "Swim", "when": ["Swim"]}, {"to": "Spring", "when": ["Spring"]},
                    {"to": "Attack", "when": ["Attack"]}, {"to": "InstantTurn", "when": ["InstantTurn"]}]})";

  /// `states` is a JSON list of state components, `mover` the move controller's type and fields.
  AFish& MakeFish(const std::string& states, Vector3 position = {},
                  const std::string& mover = R"({"type": "Aquarium.Fish.NormalMoveController"})", int id = 0) {
    // Built in step with each other: the JSON of the children of "States", and the paths such as
    // "States/S0" by which the state controller lists them.
    std::string stateNodes, stateList;
    int count = 0;
    // Cuts out one top-level object per pass by counting braces, so nested objects stay whole:
    // [{"a": {"b": 1}}, {"c": 2}] gives two states and [] gives none. Braces inside string values
    // are counted too, so `states` must not contain unbalanced ones.
    for (std::size_t begin = states.find('{'); begin != std::string::npos;) {
      int depth = 0;
      std::size_t end = begin;
      for (; end < states.size(); ++end) {
        if (states[end] == '{') ++depth;
        if (states[end] == '}' && --depth == 0) break;
      }
      const std::string name = "S" + std::to_string(count++);
      if (!stateNodes.empty()) stateNodes += ", ";
      stateNodes += R"({"name": ")" + name + R"(", "components": [)" + states.substr(begin, end - begin + 1) + "]}";
      if (!stateList.empty()) stateList += ", ";
      stateList += R"("States/)" + name + R"(")";
      // `end` stands on the closing brace, so the search finds the next object's opening one, or
      // npos after the last.
      begin = states.find('{', end);
    }
    // "." refers to the fish's own node, the other paths to its children. The body is kinematic
    // and without gravity, so that physics does not pull the fish away from where a test puts it.
    Node& node = Spawn(R"({"name": "Fish", "components": [
        {"type": "Aquarium.Fish.NormalFish", "_AnimationController": ".", "_StateController": ".",
         "_MoveController": ".", "_InfoController": ".", "_AIController": ".", "_BodyController": ".",
         "_BodyContainer": "Body", "_CapsuleCollider": "."},
        {"type": "CapsuleCollider", "radius": 0.5, "height": 2, "axis": 2},
        {"type": "RigidBody", "useGravity": false, "isKinematic": true},
        {"type": "Aquarium.Fish.NormalAnimationController"},
        {"type": "Aquarium.Fish.State.NormalStateController", "_States": [)" +
                       stateList + R"(]}, )" + mover + R"(,
        {"type": "Aquarium.Fish.InfoController"}, {"type": "Aquarium.Fish.NormalAIController"},
        {"type": "Aquarium.Fish.NormalBodyController"}],
      "children": [{"name": "Body"}, {"name": "States", "children": [)" +
                       stateNodes + "]}]}");
    AFish& fish = *node.GetComponent<AFish>();
    // The fish joins the manager, is placed, and only then gets its body at scale 1, so a test
    // finds it at `position` before the first step.
    fishes().AddFish(fish, false);
    fish.transform().SetLocalPosition(position);
    fish.Init(id, NewBody(), 1);
    return fish;
  }

  Core::CharacterX::Avatar& NewBody() {
    Node& body = Node::Create("Model");
    // The name "fish" matches the entry "fish.animator.json" in `files`.
    body.AddComponent<engine::Animator>().SetGraph(files->Load<engine::AnimatorGraph>("fish"));
    return body.AddComponent<Core::CharacterX::Avatar>();
  }

  Aquarium::FishManager& fishes() { return *tank.GetComponent<Aquarium::FishTank>()->FishManager(); }

  static StateType Current(AFish& fish) {
    // With no current state the result is -1, which lets a test compare the value without first
    // checking for null.
    const Ref<AState> state = fish.StateController().GetCurrState();
    return state ? state->GetStateType() : static_cast<StateType>(-1);
  }
  static float Yaw(AFish& fish) { return fish.transform().localEulerAngles().y; }
  static float AnimatorFloat(AFish& fish, const char* name) { return fish.Animator()->GetFloat(name); }

  // Declared before the tank and so opened first; members are initialised in the order of their
  // declaration.
  std::shared_ptr<engine::Bundle> files = OpenFiles({{"fish.animator.json", std::string(kAnimator)}});
  Node& tank = Spawn(kTank);
};

}  // namespace testing_support
