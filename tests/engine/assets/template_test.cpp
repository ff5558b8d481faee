/*
 * Checks how a template's JSON becomes nodes and component fields, and how references are
 * redirected when the result is copied. Stage and Gadget exist to carry one field of each kind
 * that the tests need, and they are registered once for the suite under the names that the JSON
 * uses. Most tests start from kRig, whose Gadget refers to nodes inside and outside its own
 * branch, and compare the copy with the template it came from.
 */
#include "engine/assets/text_asset.h"
#include "engine/core/describe.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/world/ui_rect.h"
#include "engine/world/wired_call.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The default time of 1 shows up in the tests: a step that leaves the field out keeps it.
struct Stage {
  float time = 1;
  Ref<Transform> where;
};

// A component with a field of many kinds: optional text, colour, curve, enum, lists, a resource
// and a wired call.
struct Gadget : Component {
  MaybeText label;
  Color color;
  Curve curve;
  Space space = Space::World;
  std::vector<Ref<Node>> nodes;
  std::vector<Stage> steps;
  std::shared_ptr<TextAsset> notes;
  WiredCall onUse;
  int uses = 0;
  Ref<Node> seenOnCreate;

  // Notes what the first reference holds at the moment of creation, which shows whether the fields
  // are filled in before OnCreate runs.
  void OnCreate() override { seenOnCreate = nodes.empty() ? nullptr : nodes[0]; }
};

class TemplateTest : public testing_support::WorldTest {
 protected:
  static void SetUpTestSuite() {
    Types types;
    types.Record<Stage>("Test.Stage").Field("time", &Stage::time).Field("where", &Stage::where);
    types.Component<Gadget>("Test.Gadget")
        .Field("label", &Gadget::label)
        .Field("color", &Gadget::color)
        .Field("curve", &Gadget::curve)
        .Field("space", &Gadget::space)
        .Field("nodes", &Gadget::nodes)
        .Field("steps", &Gadget::steps)
        .Field("notes", &Gadget::notes)
        .Field("onUse", &Gadget::onUse)
        .Handler("Use", [](Gadget& self) { ++self.uses; });
  }

  // References come in several forms: a bare name, null, a path from the root with "/", a path
  // from the node itself with "./", and ".:Gadget" for a component on the same node.
  static constexpr const char* kRig = R"({"name": "Rig", "children": [
      {"name": "Base", "position": [1, 2, 3]},
      {"name": "Arm", "layer": "UI", "children": [{"name": "Tip", "rect": {"sizeDelta": [4, 5]}}], "components": [
        {"type": "Gadget", "color": "#ff0000", "curve": [[0, 0], [2, 4]], "space": "Self",
         "nodes": ["Tip", null, "/Base"], "steps": [{"where": "./Tip"}, {"time": 2}],
         "onUse": {"target": ".:Gadget", "method": "Use"}}]}]})";
};

TEST_F(TemplateTest, AnInstanceHasItsFieldsAndItsOwnReferences) {
  const auto rig = LoadTemplate(kRig);
  const Gadget& original = *rig->root().GetComponentInChildren<Gadget>();
  Node& instance = Instantiate(*rig);
  const Gadget& gadget = *instance.GetComponentInChildren<Gadget>();
  const Ref<Node> tip = instance.FindChild("Arm/Tip");

  EXPECT_EQ(gadget.label, std::nullopt);
  EXPECT_EQ(gadget.color, Color::Red());
  // The curve runs from (0, 0) to (2, 4), so it gives 1 at 0.5.
  EXPECT_FLOAT_EQ(gadget.curve.Evaluate(0.5f), 1);
  EXPECT_EQ(gadget.space, Space::Self);
  EXPECT_THAT(gadget.nodes, testing::ElementsAre(tip, nullptr, instance.FindChild("Base")));
  // Tip has a rect, so its transform is that rect, and a plain Transform reference points to it.
  EXPECT_EQ(gadget.steps[0].where, tip->rect());
  // The first step keeps the default 1 and the second sets 2.
  EXPECT_EQ(gadget.steps[0].time + gadget.steps[1].time, 3);
  EXPECT_EQ(tip->rect()->rect().size(), (Vector2{4, 5}));
  EXPECT_EQ(gadget.seenOnCreate, tip);
  // OnCreate ran for the instance but not for the node that the template itself holds.
  EXPECT_FALSE(original.seenOnCreate);

  // The call's target was redirected as well, so it raises the count of the instance's own gadget.
  gadget.onUse();
  EXPECT_EQ(gadget.uses, 1);
}

TEST_F(TemplateTest, ASubNodeKeepsItsOuterReferences) {
  const auto rig = LoadTemplate(kRig);
  // Only the Arm branch is copied. Tip lies within it and is redirected to the copy, while Base
  // lies outside, so that reference still leads to the template's node.
  Node& arm = Instantiate(*rig->root().FindChild("Arm"));
  EXPECT_THAT(arm.GetComponent<Gadget>()->nodes,
              testing::ElementsAre(arm.FindChild("Tip"), nullptr, rig->root().FindChild("Base")));
  // Copies a node into its own subtree. The copy must not include itself, and it keeps the name
  // without a suffix.
  EXPECT_EQ(Instantiate(arm, arm.FindChild("Tip")).Path(), "Arm/Tip/Arm");
}

TEST_F(TemplateTest, StartsFromATemplateOfAnotherBundleAndPatchesIt) {
  OpenFiles({{"Parts/rig.template.json", kRig}, {"Parts/notes.txt", "hello"}});
  // The patch names a component type that Arm already has, so its fields are merged into that
  // Gadget and no second one is added. References from the original file still work.
  Node& node = Spawn(R"({"from": "Parts/rig.template.json", "patches": {
      "Arm": {"components": [{"type": "Gadget", "label": "", "notes": "Parts/notes.txt"}]}}})");
  const auto gadgets = node.GetComponentsInChildren<Gadget>();
  ASSERT_EQ(gadgets.size(), 1u);
  // An empty text is a value of its own, unlike the unset label of the plain rig.
  EXPECT_EQ(gadgets[0]->label, "");
  EXPECT_EQ(gadgets[0]->notes->text(), "hello");
  EXPECT_EQ(gadgets[0]->nodes[0], node.FindChild("Arm/Tip"));
}

TEST_F(TemplateTest, RefusesABadTemplateNamingTheFileAndTheField) {
  // Wraps the given fields in a node with one Gadget, which is why the expected messages begin
  // with components[0].
  const auto gadget = [](std::string fields) { return R"({"components": [{"type": "Gadget", )" + fields + "}]}"; };
  // The 100,000 open brackets must be stopped by a depth limit, as a parser that recursed for each
  // would run out of stack. The template that starts from test.template.json names itself, since
  // that is the name under which LoadTemplate files the text.
  const std::pair<std::string, const char*> cases[] = {
      {R"({"name": )", "malformed JSON"},
      {std::string(100'000, '['), "nested too deeply"},
      {"[]", "expected an object"},
      {R"({"children": [{"colour": 1}]})", "children[0].colour: unknown field"},
      {R"({"layer": "Nowhere"})", "layer: there is no such layer"},
      {R"({"from": "test.template.json"})", "cycle"},
      {R"({"components": [{"type": "Engine.Node"}]})", "components[0].type: there is no component"},
      {gadget(R"("speed": 1)"), "components[0].speed: Test.Gadget has no such field"},
      {gadget(R"("steps": [{"time": "soon"}])"), "components[0].steps[0].time: expected a number"},
      {gadget(R"("nodes": ["Nowhere"])"), "nodes[0]: no node is called 'Nowhere'"},
      {gadget(R"("nodes": ["../.."])"), "nodes[0]: '../..' leads to no node"},
      {gadget(R"("notes": "./gone.txt")"), "notes: there is no file gone.txt"},
  };
  for (const auto& [json, problem] : cases) {
    EXPECT_THAT([&] { LoadTemplate(json); }, ThrowsMessage<ContentError>(testing::AllOf(
                                                 testing::StartsWith("test.template.json: "), HasSubstr(problem))));
  }
}

}  // namespace
}  // namespace engine
