#include "foundation/json/json.h"

#include "foundation/mutations.h"
#include "support/world_test.h"

namespace {

using namespace GameBase::JsonExt::Json;
using engine::Value;
using JsonTest = testing_support::WorldTest;

TEST_F(JsonTest, ReadsForgivinglyAndWritesCompactly) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"a":1,"b":[true,null,"x"],"c":2.50,"a":{}} rest)", R"({"a":{},"b":[true,null,"x"],"c":2.5})"},
      {"[1\u30002,,3,}]", "[1,2,3,null]"},
      {R"({"a":1 "b":2})", R"({"a":1,"b":2})"},
      {"<1,<2>,<>>", "<1,<2>,<>>"},
      {"[1e5, 1.5e3, -7, 12abc, -, -inf, 9223372036854775807]", "[100000,1500,-7,0,0,0,9223372036854775807]"},
      {R"("é\u0041\n\/\q\ud83d\ude00)", R"("\u00e9A\n/\ud83d\ude00")"}};
  for (const auto& [text, written] : cases) EXPECT_EQ(Serialize(Deserialize(text)), written);

  EXPECT_EQ(Deserialize("18446744073709551616").number(), 0x1p64);
  for (const char* text : {"", " ", "[1", "[1 ", "{\"a\" 1}", "[1:2]", "[(]", "nope"})
    EXPECT_TRUE(Deserialize(text).isNil()) << text;
  for (const char* text : {R"("\u12)", R"("\u+123")"}) EXPECT_THROW(Deserialize(text), engine::FormatError) << text;
}

TEST_F(JsonTest, WritesVectorsFloatsAndIndentation) {
  EXPECT_EQ(Serialize(std::vector<Value>{engine::Vector3{1, 2.5f, -3}, 0.1f}), "[[1.0000, 2.5000, -3.0000],0.1]");
  EXPECT_EQ(SerializePretty(Deserialize(R"({"a":[1,<2,3>],"b":[]})")),
            "{\n\t\"a\":[\n\t\t1,\n\t\t<2,3>\n\t],\n\t\"b\":[]\n}");
}

TEST_F(JsonTest, SurvivesDamagedAndVeryDeepInput) {
  ForEachMutation(R"({"a":[1,-2.5e3,<true,null>],"b\u4e2d":{"c":"x\n😀"}})", [](const std::string& text) {
    const Value value = Deserialize(text);
    EXPECT_EQ(Serialize(Deserialize(SerializePretty(value))), Serialize(value)) << text;
  });

  const auto nested = [](int depth) { return std::string(depth, '[') + "1" + std::string(depth, ']'); };
  EXPECT_EQ(Serialize(Deserialize(nested(kMaxDepth))), nested(kMaxDepth));
  EXPECT_TRUE(Deserialize(nested(kMaxDepth + 1)).isNil());
  for (const char* opener : {"[", "<", "{\"a\":"}) {
    std::string text;
    for (int i = 0; i < 200'000; ++i) text += opener;
    EXPECT_TRUE(Deserialize(text).isNil());
  }
}

}  // namespace
