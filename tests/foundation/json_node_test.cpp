#include "foundation/json/json_node.h"

#include "foundation/json/json.h"
#include "foundation/mutations.h"
#include "support/world_test.h"

namespace {

using namespace GameBase::JsonExt;
using engine::Vector3;
using JsonNodeTest = testing_support::WorldTest;

TEST_F(JsonNodeTest, ConvertsWithDefaults) {
  const JsonNode root =
      Json::Deserialize(R"({"null": null, "n": [2.5, 3.5, true, 5000000000], "v": [1, "x", 3], "s": "5"})");
  EXPECT_EQ(root["null"].type(), JsonNode::NodeType::NUL);
  EXPECT_FALSE(root["null"].isNull());
  EXPECT_TRUE(root["absent"][3]["deeper"].isNull());

  EXPECT_EQ(root["n"][0].toInt(), 2);
  EXPECT_EQ(static_cast<int>(root["n"][1]), 4);
  EXPECT_EQ(root["n"].get(2, 0.f), 1);
  EXPECT_THROW(root["n"][3].toInt(), engine::OverflowError);
  EXPECT_EQ(root["n"].get(0, "no digits"), "no digits");
  EXPECT_EQ(root.get("s", 7), 7);
  EXPECT_EQ(root["v"].toVector3(), (Vector3{1, 0, 3}));
  EXPECT_EQ(root.get("n", Vector3::One()), Vector3::One());

  EXPECT_EQ(JsonNode::thunkVal(typeid(bool), root["n"][0]), engine::Value(true));
  EXPECT_EQ(JsonNode::thunkVal(typeid(char), root["n"][0]), engine::Value(2.5));
}

TEST_F(JsonNodeTest, ChildrenAreSetInPlace) {
  const JsonNode root = Json::Deserialize(R"({"list": [1]})");
  root["list"].set(0, Vector3{4, 5, 6});
  EXPECT_EQ(root["list"][0][2].toInt(), 6);
  EXPECT_THROW(root["list"].set(1, 0), engine::RangeError);
  EXPECT_THROW(root["absent"].set("key", 0), engine::NullReferenceError);
}

TEST_F(JsonNodeTest, SurvivesDamagedInput) {
  ForEachMutation(R"({"a":[1,-2.5e3,9e99],"b":<1,{"c":2}>})", [](const std::string& text) {
    for (const JsonNode root = Json::Deserialize(text); const auto& [key, child] : root.toDict()) {
      child.toVector3();
      for (const JsonNode& item : child.toList()) item.toInt();
    }
  });
}

}  // namespace
