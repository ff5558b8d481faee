/*
 * Checks triangle geometry, big-endian reads, number-to-vector conversion and the printing and
 * copying of objects by their fields, against worked values. Refused input is judged by what comes
 * back and, where one is logged, by the error taken from the fixture. The last case depends on
 * order: it prints and copies a small object graph before closing it into a ring.
 */
#include "foundation/utils/util.h"

#include "foundation/records.h"
#include "support/world_test.h"

namespace {

using namespace GameBase::UtilsExt::Util;
using engine::Vector3;
using UtilTest = testing_support::WorldTest;

TEST_F(UtilTest, SidesKeepTheirSignAndFlatTrianglesHoldOnlyTheirEdges) {
  const Vector3 a{0, 0}, b{10, 0}, c{0, 10};
  // The cross product of b - a and point - a decides: (5, 3) gives 10 * 3 - 0 * 5 = 30. For (100,
  // 0.005) it is 0.05, which must become 1, as 0 would mean on the edge. (15, 0) gives 0 too but
  // lies past b, hence -1; 1e31 is held at INT32_MAX.
  const std::pair<Vector3, int> sides[] = {
      {{5, 3}, 30}, {{100, 0.005f}, 1}, {{5, 0}, 0}, {{15, 0}, -1}, {{0, 1e30f}, INT32_MAX}};
  for (const auto& [point, side] : sides) EXPECT_EQ(ChkWhichSide(a, b, point), side);

  const std::pair<Vector3, bool> points[] = {{{1, 1}, true}, {{5, 0}, true}, {{15, 0}, false}, {{-1, 5}, false}};
  for (const auto& [point, inside] : points) {
    EXPECT_EQ(InTriangle(a, b, c, point), inside);
    EXPECT_EQ(InTriangle(c, b, a, point), inside);
  }
  // With all corners on one line the products are 0, so only the reach from x = 0 to 10 tells 7
  // from 15.
  EXPECT_TRUE(InTriangle(a, b, {5, 0}, {7, 0}));
  EXPECT_FALSE(InTriangle(a, b, {5, 0}, {15, 0}));
  EXPECT_FALSE(InTriangle(a, a, a, {3, 4}));
}

TEST_F(UtilTest, StreamsAreBigEndian) {
  GameBase::FileExt::ByteStream stream("\xFF\xFE\x80\x01\x02");
  EXPECT_EQ(ReadInt16(stream), -2);
  // The literal has 80 01 02 left for this read; the lowest byte is expected to be 0.
  EXPECT_EQ(ReadInt32(stream), static_cast<int>(0x80010200));
  EXPECT_EQ(ReadByte(stream), -1);
  stream.Close();
  EXPECT_THROW(ReadByte(stream), engine::InvalidOperationError);
}

TEST_F(UtilTest, PointsComeFromWholeTriples) {
  std::vector<Vector3> picks;
  // Seven numbers hold two whole triples, so the 7 must not show up in a point.
  for (int i = 0; i < 40; ++i) picks.push_back(Float3ToVector3({1, 2, 3, 4, 5, 6, 7}));
  const Vector3 first{1, 2, 3}, second{4, 5, 6};
  EXPECT_THAT(picks,
              testing::AllOf(testing::Each(testing::AnyOf(first, second)), testing::IsSupersetOf({first, second})));
  EXPECT_EQ(Int3ToVector3({1, 2}), Vector3::Zero());
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("array length is less than 3"));
}

TEST_F(UtilTest, ObjectsAreDescribedAndCopiedByTheirFields) {
  const auto ann = MakeAngler(3, "Ann", true);
  ann->scores = {{1, 2}};
  // Empty, not unset: this prints as Length=0, while the rival's untouched list prints as null.
  ann->friends.emplace();
  ann->bag = {{"worm", 5}};
  ann->rival = MakeAngler(1, {});
  EXPECT_EQ(PrintProto(ann),
            "{ level=3, name=Ann, scores(Int32,Length=2)=[[0]=1, [1]=2 ], friends(Angler,Length=0)=[], "
            "bag(Dictionary,Count=1)=[\tworm=5 ], "
            "rival={ level=1, name=null, \n    scores(Int32)=null, \n    friends(Angler)=null, \n    "
            "bag(Dictionary,Count=0)=[], \n    rival=null } }");
  EXPECT_EQ(DescribeProto(ann, 1),
            "level = 3\r\tname = \"Ann\"\r"
            "\tscores [Int32] Length : 2\r\t[\r\t\t1;2;\r\t]\r\tfriends [Angler] Length : 0\r\t[\r\t]\r"
            "\tbag = [Dictionary](Count = 1)\r\t[\r\t\tworm=5\r\t]\r"
            "\trival = \r\t\tlevel = 1\r\t\tname = null\r\t\tscores [Int32] null\r\t\tfriends [Angler] null\r"
            "\t\tbag = [Dictionary](Count = 0)\r\t\t[\r\t\t]\r\t\trival = null");
  EXPECT_EQ(PrintProto(Vector3{1, 2.5f, 0}), "{ x=1, y=2.5, z=0 }");

  const auto copy = Copy<Angler>(*ann, ann->typeInfo());
  EXPECT_EQ(PrintProto(copy), PrintProto(ann));
  EXPECT_EQ(copy->rival, ann->rival);
  EXPECT_FALSE(copy->vip);

  // The two now lead to each other, so a printer that simply recursed would not end.
  ann->rival->rival = ann;
  EXPECT_THROW(PrintProto(ann), engine::RangeError);
  EXPECT_THROW(DescribeProto(ann), engine::RangeError);
  ann->rival = copy->rival = nullptr;
}

}  // namespace
