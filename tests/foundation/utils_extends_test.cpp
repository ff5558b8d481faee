/*
 * Checks vector helpers for the ground plane, hiding by displacement, number formatting and
 * navigation-mesh lookups, first from C++ and then through the Lua bindings. Several cases build
 * up state step by step, so their order matters: the mesh-less answers are taken before a surface
 * exists, and the language table is loaded before a number is given its suffix.
 */
#include "foundation/utils/utils_extends.h"

#include "engine/navigation/navigation.h"
#include "engine/render/particle_system.h"
#include "foundation/text/language_manager.h"
#include "support/world_test.h"

namespace {

using namespace GameBase::UtilsExt::UtilsExtends;
using testing_support::Near;
using UtilsExtendsTest = testing_support::WorldTest;

TEST_F(UtilsExtendsTest, GroundVectors) {
  EXPECT_EQ(SubOnXZ({5, 1, 5}, {2, 9, 1}), (Vector3{3, 0, 4}));
  EXPECT_EQ(DirOnXZ({1, 0, 1}, {4, 9, 5}), (Vector3{0.6f, 0, 0.8f}));
  // Both points share x and z, so there is no direction and the third argument comes back as it
  // is.
  EXPECT_EQ(DirOnXZ({1, 0, 1}, {1, 9, 1}, {2, 2, 2}), (Vector3{2, 2, 2}));
  // Here the fallback is flattened and normalised as well: (2, 2, 0) becomes (2, 0, 0), then (1,
  // 0, 0).
  EXPECT_EQ(NormalizeOnXZ({0, 9, 0}, {2, 2, 0}), Vector3::Right());
  EXPECT_EQ(DotOnXZ({1, 5, 0}, {1, 2, 0}), 5);
  EXPECT_NEAR(AngleOnXZ({1, 9, 0}, {0, 1, 1}), 60, 1e-3);
  EXPECT_FALSE(VectorNotNear({}, {0.04f, 0, 0}));
  EXPECT_TRUE(VectorNotNear({}, {0, 0, 0.05f}));
}

TEST_F(UtilsExtendsTest, HidingByMovingLeavesTheFlagAlone) {
  Node& node = Node::Create();
  SetX(node, 1);
  SetActiveZExt(node, false);
  // The revision shows whether the transform was written at all, which an unchanged position would
  // not.
  const auto revision = node.transform().revision();
  SetActiveZExt(node, false);
  EXPECT_EQ(node.transform().revision(), revision);
  for (const bool active : {false, false, true}) SetActiveSelf(node, active);
  // The node is still displaced although the last call was a show, so one show does not make up
  // for two hides.
  EXPECT_THAT(node.transform().position(), Near({20001, 20000, 10000}));
  EXPECT_TRUE(GetActive(node));
}

TEST_F(UtilsExtendsTest, NumbersAsText) {
  InstallSample();
  LanguageManager::Instance().Init(0);
  EXPECT_EQ(Vec3ToStr({0, 1.5f, 2}, false), "0.0,1.5,2");
  EXPECT_EQ(Vec3ToStr({0, 1.5f, 2}, true), "0.0,2");
  EXPECT_EQ(NumberCoverter(9999), "9999");
  // 12345 / 10000 = 1.2345 is cut to one decimal, and the suffix comes from the language table.
  // The whole-number variant below rounds to the nearest ten thousand instead: 14999 gives 1 and
  // 15000 gives 2.
  EXPECT_EQ(NumberCoverter(12345), "1.2" + LanguageManager::Instance().GetLanguage("1"));
  EXPECT_THAT((std::array{NumberToCoverter(9999), NumberToCoverter(14999), NumberToCoverter(15000)}),
              testing::ElementsAre(9999, 1, 2));
}

TEST_F(UtilsExtendsTest, PositionsSnapToTheNavigationMeshWhenThereIsOne) {
  const Vector3 above{1, 2, 1};
  EXPECT_EQ(RandomPos(above, 3), above);
  EXPECT_EQ(IsPosAvailable(above), std::tuple(false, above));

  // The box is 1 high and centred at y = -0.5, so its top, the walkable ground, is at y = 0 and
  // reaches from -10 to 10 in x and z.
  Node::Create().AddComponent<engine::NavSurface>().mesh =
      OpenFiles({{"Scene/yard.navmesh.json", R"({"geometry": ["./ground.template.json"]})"},
                 {"Scene/ground.template.json",
                  R"({"position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]})"}})
          ->Load<engine::NavMesh>("yard");
  EXPECT_THAT(IsPosAvailable(above), testing::FieldsAre(true, Near({1, 0, 1}, 0.3f)));
  EXPECT_FALSE(std::get<bool>(IsPosAvailable({engine::kInfinity, 0, 0})));
  const Vector3 random = RandomPos(above, 3);
  // The point lies on the circle of radius 3, not anywhere within it. Around (1, 1) that circle
  // spans -2 to 4, well inside the ground.
  EXPECT_NEAR(DistanceOnXZ(random, above), 3, 0.01);
  EXPECT_NEAR(random.y, 0, 0.3);
}

TEST_F(UtilsExtendsTest, ScriptsReachOverloadsSeveralResultsAndTheirOwnTables) {
  // Substrings count characters from 0, not bytes: the three-byte first character is one step, so
  // index 2 is "c". The screen width set by the script must reach the conversion: (1 - 0.5) * 1920
  // = 960. SetParentExt with false keeps the local pose, so the child moves to the parent's height
  // of 5; with true it keeps the world pose, so 5 remains after detaching.
  EXPECT_EQ(LuaError(R"(
    local ext, util, V = GameBase.UtilsExt.UtilsExtends, GameBase.UtilsExt.Util, Engine.Vector3
    local totals = {[7] = 1}
    ext.AccumulateValue(totals, 7, 2); ext.AccumulateValue(totals, 9, 0.5)
    assert(totals[7] == 3 and totals[9] == 0.5)
    assert(ext.GetSubString("中bcdef", 2, 3) == "cde" and ext.IsNullOrEmpty(nil))
    assert(util.ArrayResize({1, 2}, 0, "x")[3] == "x" and #util.ArrayResize({}, 1, nil) == 0)

    local ok, fixed = ext.IsPosAvailable(V(1, 2, 3))
    assert(ok == false and fixed == V(1, 2, 3))
    ext.DEFAULT_SCREEN_WIDTH = 1920
    assert(ext.ViewToAnchroed(V(1, 0, 0)) == Engine.Vector2(960, -375))

    local child, parent = Engine.Node.New("child"), Engine.Node.New("parent")
    ext.SetY(parent, 5)
    ext.SetParentExt(child, parent, false)
    assert(child.transform.position.y == 5)
    ext.SetParentExt(child.transform, nil, true)
    assert(child.transform.parent == nil and child.transform.localPosition.y == 5))"),
            "");

  auto& particles = Node::Create("Spray").AddComponent<engine::ParticleSystem>();
  // The nil target goes first: if it raised, the second call would not run and the colour would
  // not turn red.
  Lua(R"(local set = GameBase.UtilsExt.UtilsExtends.SetParticleSystemStartColor
         set(nil, Engine.Color(0, 0, 0, 0)); set(Engine.Node.Find("Spray"), Engine.Color(1, 0, 0, 1)))");
  EXPECT_EQ(particles.startColor, engine::Color::Red());
}

}  // namespace
