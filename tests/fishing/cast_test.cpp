/*
 * Tests the parts of the casting view on their own: the flat ring meshes for range and area, the
 * number cells, the aiming curve, the cast effects and the idle aim. Each test builds bare nodes,
 * sets the fields of a component by hand, calls one or two of its methods and reads the resulting
 * mesh, line points or transforms. Angles of 0 are used where only distances matter, because the
 * vertices then lie on the forward axis.
 */
#include <cmath>

#include "engine/render/mesh.h"
#include "engine/world/node.h"
#include "fishing/cast/cast_ctrl.h"
#include "fishing/cast/input_ctrl.h"
#include "support/world_test.h"

namespace Fishing {
namespace {

using engine::Node;
using engine::Vector2;
using engine::Vector3;
using testing_support::Near;

using CastTest = testing_support::WorldTest;

// Five segments need six pairs of vertices, which makes 12, and five quads of six indices, which
// makes 30. The width 0.2 is applied to both sides of radius 3, hence the edges at 2.8 and 3.2.
TEST_F(CastTest, ARingSectorHasTwoEdgesOfVerticesAndTwoTrianglesAQuad) {
  auto& holder = Node::Create().AddComponent<engine::MeshRenderer>();
  Segment::UpdateMesh(holder, 90, 1, 5, 3, 0.2f);
  const engine::MeshData& ring = holder.mesh->data();
  ASSERT_EQ(ring.positions.size(), 12u);
  EXPECT_EQ(ring.indices.size(), 30u);
  // The sweep is centred on forward: from -45 to 45 degrees, inner edge at 2.8 and outer at 3.2.
  const float s = std::sin(0.25f * 3.14159265f);
  EXPECT_THAT(ring.positions[0], Near({-2.8f * s, 0, 2.8f * s}));
  EXPECT_THAT(ring.positions[1], Near({-3.2f * s, 0, 3.2f * s}));
  EXPECT_THAT(ring.positions[11], Near({3.2f * s, 0, 3.2f * s}));
  EXPECT_THAT(std::vector(ring.indices.begin(), ring.indices.begin() + 6), testing::ElementsAre(0, 3, 1, 2, 3, 0));
  // u steps by pairs, half a pair early; v is 0 inside and 1 outside.
  EXPECT_EQ(ring.uv[0][0], Vector2(0, 0));
  // The outer vertex is one pair ahead of the inner one in u: vertices 1 and 2 share 1/6, and the
  // last outer vertex, 11, arrives at 6/6.
  EXPECT_EQ(ring.uv[0][1], Vector2(1.f / 6, 1));
  EXPECT_EQ(ring.uv[0][2], Vector2(1.f / 6, 0));
  EXPECT_EQ(ring.uv[0][11], Vector2(1, 1));

  const auto mesh = holder.mesh;
  // Zero segments still leave one pair of vertices but no quad, so the old 30 indices must be gone
  // after the refill.
  Segment::UpdateMesh(holder, 30, 1, 0, 3, 0.2f);
  EXPECT_EQ(holder.mesh, mesh) << "the mesh is refilled, not replaced";
  EXPECT_EQ(holder.mesh->data().positions.size(), 2u);
  EXPECT_TRUE(holder.mesh->data().indices.empty());
}

// With angle 0 the z of vertex 0 is the inner edge and that of vertex 1 the outer. The area takes
// its outer radius first, while the ring adds 0.2 to its one radius, so 5 becomes 5.2. The label
// only has its z moved to the distance and keeps x and y.
TEST_F(CastTest, RingsAndTheAreaSpanTheirDistances) {
  Node& node = Node::Create();
  auto& area = node.AddComponent<Area>();
  area._MeshSegment = node.AddComponent<engine::MeshRenderer>();
  area.SetRadiusAndAngle(8, 4, 0);
  EXPECT_THAT(area._MeshSegment->mesh->data().positions[0], Near({0, 0, 4}));
  EXPECT_THAT(area._MeshSegment->mesh->data().positions[1], Near({0, 0, 8}));
  area.SetRadiusAndAngle(6, 6, 0);
  EXPECT_THAT(area._MeshSegment->mesh->data().positions[0], Near({0, 0, 6}));
  EXPECT_THAT(area._MeshSegment->mesh->data().positions[1], Near({0, 0, 6})) << "a band of no width";

  Node& ringNode = Node::Create();
  auto& ring = ringNode.AddComponent<Range>();
  ring._MeshSegment = ringNode.AddComponent<engine::MeshRenderer>();
  Node& label = Node::Create();
  label.SetParent(&ringNode);
  label.transform().SetLocalPosition({0, 0.3f, 1});
  ring._RenderText = label.AddComponent<engine::MeshRenderer>();
  ring.SetRadiusAndAngle(5, 0);
  ring.SetNumberPosition(5);
  EXPECT_THAT(ring._MeshSegment->mesh->data().positions[1], Near({0, 0, 5.2f}));
  EXPECT_THAT(label.transform().localPosition(), Near({0, 0.3f, 5}));
}

// The cells run in rows of four, each step a quarter of the sheet, from v = 1 downwards. Index 3
// (20) gives (0.75, 1) and index 4 (25) starts the next row at (0, 0.75). 12 is not in the list
// and takes the last index, 5, so (0.25, 0.75). An empty list gives (0, 0).
TEST_F(CastTest, ANumberShowsItsCellOrTheLastOne) {
  CastCtrl& cast = Node::Create().AddComponent<CastCtrl>();
  EXPECT_EQ(cast.Range2UV(10), Vector2(0, 0));
  cast._ListRangeUV = {5, 10, 15, 20, 25, 30};
  struct Case {
    float value;
    Vector2 uv;
  };
  for (const Case& each : {Case{5, {0, 1}}, Case{20, {0.75f, 1}}, Case{25, {0, 0.75f}}, Case{12, {0.25f, 0.75f}}}) {
    SCOPED_TRACE(each.value);
    EXPECT_EQ(cast.Range2UV(each.value), each.uv);
  }
}

TEST_F(CastTest, TheAimingLineRunsFromItsFirstPointToTheEndExactly) {
  Node& node = Node::Create();
  auto& curve = node.AddComponent<Curve>();
  auto& line = node.AddComponent<engine::LineRenderer>();
  line.SetPositionCount(5);
  curve._LineRender = line;
  curve._BezierLocalP0 = {0, 0, 0};
  curve._BezierLocalP1 = {0, 2, 2};
  curve._BezierLocalP2 = {0, 2, 4};
  // The argument is the fourth control point. Five positions put index 2 at t = 0.5, and the two
  // ends are compared without tolerance, so they must equal the control points to the bit.
  curve.UpdateCurve({0, 0, 6});
  EXPECT_EQ(line.GetPosition(0), Vector3(0, 0, 0));
  EXPECT_THAT(line.GetPosition(2), Near({0, 1.5f, 3}));  // halfway: (p0 + 3 p1 + 3 p2 + p3) / 8
  EXPECT_EQ(line.GetPosition(4), Vector3(0, 0, 6));
  EXPECT_THAT(Curve::Bezier_2({0, 0, 0}, {0, 2, 0}, {2, 0, 0}, 0.5f), Near({0.5f, 1, 0}));

  curve.SetEnable(false);
  curve.UpdateCurve({0, 0, 9});
  EXPECT_EQ(line.GetPosition(4), Vector3(0, 0, 6)) << "a hidden line is not redrawn";
}

TEST_F(CastTest, CastEffectsAreMadeOnceOnTheirRootsLayer) {
  CastCtrl& cast = Node::Create().AddComponent<CastCtrl>();
  Node& root = Node::Create("Root");
  root.SetLayer(5);
  EffectItem item;
  item._Root = &root.transform();
  item._Asset = LoadTemplate(R"({"name": "Glow", "position": [1, 2, 3], "children": [{"name": "Spark"}]})");
  // The list holds its own copy of the item, so the created effect is read from the list and not
  // from the local variable.
  cast._ListEffect = {item};
  for (const int index : {-1, 1}) cast.PlayCastEffect(index);
  EXPECT_EQ(root.transform().childCount(), 0);

  cast.PlayCastEffect(0);
  ASSERT_TRUE(cast._ListEffect[0]._Effect);
  Node& effect = *cast._ListEffect[0]._Effect;
  // The template's own position of (1, 2, 3) is dropped, so the effect sits exactly on its root.
  // The layer must reach the children too, which is why the child is checked.
  EXPECT_EQ(effect.transform().localPosition(), Vector3());
  EXPECT_EQ(effect.transform().GetChild(0).node().layer(), 5);
  cast.StopCastEffect(0);
  EXPECT_FALSE(effect.activeSelf());
  cast.PlayCastEffect(0);
  EXPECT_TRUE(effect.activeSelf());
  EXPECT_EQ(root.transform().childCount(), 1);
}

// The yaw is that of the negated stick: (1, 0, 0) becomes (-1, 0, 0), which is 270 degrees, and
// (-1, 0, -1) gives 45. The centred stick comes right after that 45, so its 0 is a real reset and
// not an angle left over. The null entry in the list has to be skipped.
TEST_F(CastTest, TheIdleAimPointsAwayFromTheStick) {
  InputCtrl& input = Node::Create().AddComponent<InputCtrl>();
  engine::Transform& pivot = Node::Create().transform();
  input._IdleRotateTrans = {&pivot, nullptr};
  struct Case {
    Vector3 stick;
    float yaw;
  };
  for (const Case& each :
       {Case{{0, 0, -1}, 0}, Case{{1, 0, 0}, 270}, Case{{-1, 0, 0}, 90}, Case{{-1, 0, -1}, 45}, Case{{0, 0, 0}, 0}}) {
    SCOPED_TRACE(testing::Message() << each.stick.x << ", " << each.stick.z);
    input.OnIdleTouch(each.stick);
    EXPECT_NEAR(pivot.localEulerAngles().y, each.yaw, 1e-3f);
  }
}

}  // namespace
}  // namespace Fishing
