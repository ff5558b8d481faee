#pragma once

#include <cmath>
#include <string>

#include "characters/characters_test.h"
#include "engine/render/shader.h"
#include "fishing/fish/fish_object.h"
#include "fishing/floats/floats_object.h"
#include "fishing/line/box_object.h"
#include "fishing/line/line_object.h"
#include "fishing/rod/rod_object.h"
#include "fishing/view/fishing_object.h"

namespace testing_support {

using Fishing::FishingObject;
using Fishing::Fish::FishObject;
using Fishing::Floats::FloatsObject;
using Fishing::Line::LineObject;
using Fishing::Rod::RodObject;
using Fishing::States::FISHING_STATUS;

/// A small view of the rod, the float, the line and the hooked fish, with the sample's content. The view itself is
/// never initialised, so nothing ticks the parts but the test: each test drives them by status and by operation.
///
/// The fish part stands at (fishX, 0, 0), its anchor 5 below and 5 ahead of the rod's handle unless a test moves it.
/// Both hook models wait at home far below, so that the rod aims at the anchor.
class TackleTest : public CharactersTest {
 protected:
  TackleTest() {
    Node& view = Spawn(R"({"name": "View",
      "components": [{"type": "Fishing.FishingObject", "rod": "Rod", "fish": "Fish", "floats": "Floats",
                      "line": "Camera", "box": "Box"}],
      "children": [
        {"name": "Rod", "components": [{"type": "Fishing.Rod.RodObject", "fishingObject": "/", "root": "Rod",
                                         "characterParent": "Rod"}]},
        {"name": "Fish", "components": [{"type": "Fishing.Fish.FishObject", "fishingObject": "/", "root": "Anchor",
           "arrow": "Arrow", "rotate1": "Rotate1", "rotate2": "Rotate2", "fishRootList": ["Slot0", "Slot1"],
           "hookObjectList": ["Home0/Hook0", "Home1/Hook1"], "fishRadiusFactor": 2}],
         "children": [
           {"name": "Arrow"},
           {"name": "Anchor", "position": [0, -5, 5], "children": [{"name": "combatArrows"}]},
           {"name": "Rotate1", "children": [{"name": "Rotate2", "children": [
             {"name": "Slot0", "position": [0, 0.3, 0]}, {"name": "Slot1", "position": [0, 0.3, 0]}]}]},
           {"name": "Home0", "position": [0, -100, 0], "children": [{"name": "Hook0",
             "components": [{"type": "MeshRenderer", "shape": "Cube"},
                            {"type": "Fishing.Fish.HookObject", "Head": "Hook0/Head", "Parent": "Home0",
                             "HookMesh": "Hook0", "HookRenderer": "Hook0"}],
             "children": [{"name": "Head", "position": [0, 0.06, 0]}]}]},
           {"name": "Home1", "position": [0, -100, 0], "children": [{"name": "Hook1",
             "components": [{"type": "MeshRenderer", "shape": "Cube"},
                            {"type": "Fishing.Fish.HookObject", "Head": "Hook1/Head", "Parent": "Home1",
                             "HookMesh": "Hook1", "HookRenderer": "Hook1"}],
             "children": [{"name": "Head", "position": [0, 0.06, 0]}]}]}]},
        {"name": "Floats", "components": [{"type": "Fishing.Floats.FloatsObject", "fishingObject": "/",
           "root": "FloatRoot", "idle": "Idle", "floats": "Bob", "characterParent": "Bob", "floatsNum": 8,
           "floatsNumUnitLength": 0.01, "floatsIdleAmount": [0, 0.02, 0], "floatsIdleSpeed": 2}],
         "children": [{"name": "FloatRoot", "children": [{"name": "Idle", "children": [{"name": "Bob"}]}]}]},
        {"name": "Camera", "components": [{"type": "Camera"}, {"type": "Fishing.Line.LineObject",
           "FishingObject": "/", "root": "Camera"}]},
        {"name": "Box", "components": [{"type": "Fishing.Box.BoxObject", "FishingObject": "/", "root": "Box",
           "characterParent": "Box", "blurLayer": "Blur"}], "children": [{"name": "Blur"}]}]})");
    view_ = view.GetComponent<FishingObject>();
    line().lineShader = engine::Shader::Find("Unlit/Color");
  }

  FishingObject& view() const { return *view_; }
  RodObject& rod() const { return *view_->rod; }
  FishObject& fish() const { return *view_->fish; }
  FloatsObject& floats() const { return *view_->floats; }
  LineObject& line() const { return *view_->line; }
  Fishing::Box::BoxObject& box() const { return *view_->box; }
  engine::Transform& anchor() const { return *fish().root; }

  /// A rod avatar whose 47 bones run along −x a metre apart, each under the one before, with `rise` added to the
  /// height of the last rod bone. The line bones hang from the tip.
  void AddStraightRod(const std::string& name, float rise = 0) {
    std::string bones, names;
    for (int i = 21; i >= 0; --i) {
      const std::string y = i == 21 ? std::to_string(rise) : "0";
      const std::string offset = i == 0 ? "[0, 0, 0]" : "[-1, " + y + ", 0]";
      const std::string inner = bones.empty() ? "" : ", \"children\": [" + bones + "]";
      bones = "{\"name\": \"Rod" + std::to_string(i) + "\", \"position\": " + offset + inner + "}";
    }
    std::string line;
    for (int k = 0; k < 25; ++k) {
      line += std::string(k ? ", " : "") + "{\"name\": \"Line" + std::to_string(k) + "\", \"position\": [-21, " +
              std::to_string(-0.1f * static_cast<float>(k)) + ", 0]}";
    }
    for (int i = 0; i < 22; ++i) names += "\"Rod" + std::to_string(i) + "\", ";
    for (int k = 0; k < 25; ++k) names += "\"Line" + std::to_string(k) + "\"" + (k < 24 ? ", " : "");
    AddTemplate(AssetType::Avatar_Prefab, name,
                R"({"components": [{"type": "Core.CharacterX.Avatar", "_FashionBones": [)" + names +
                    R"(]}], "children": [)" + bones + ", " + line + "]}");
  }

  engine::Transform& Bone(int i) const { return *rod().boneList.at(i); }

  static bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

 private:
  Ref<FishingObject> view_;
};

}  // namespace testing_support
