/*
 * Checks the text helpers for building, splitting, encoding and colouring strings, and the parser
 * for delimited rows. Fixed examples pin down the exact results, many of them at a limit. The same
 * helpers then get thousands of damaged inputs, where an engine error is accepted but any other
 * exception fails the test. Encoders are checked in pairs, by decoding what they wrote.
 */
#include "foundation/mutations.h"
#include "foundation/text/color_utils.h"
#include "foundation/text/string_utils.h"
#include "foundation/text/text_parser.h"
#include "support/world_test.h"

namespace {

using namespace engine;
using GameBase::ConfigExt::CTextParser;
using testing::ElementsAre, testing::FieldsAre, testing::Pair, testing::SizeIs;
using Strings = Utils::StringUtils;
using StringUtilsTest = testing_support::WorldTest;

TEST_F(StringUtilsTest, EachClassCombinesInItsOwnBuilder) {
  // Two classes share the name StringUtils, and each keeps its own builder. Combining in one must
  // leave "mine" in the other, and "earlier" must not show up in the next result.
  GameBase::StringExt::StringUtils::newStringBuilder() = "mine";
  Strings::CombineString("earlier");
  EXPECT_EQ(Strings::CombineString("a", MaybeText(), std::string("b"), '/', 1.5f, std::vector<MaybeText>{"c", {}}),
            "ab/1.5c");
  EXPECT_EQ(GameBase::StringExt::StringUtils::stringBuilder(), "mine");
}

TEST_F(StringUtilsTest, PathsAndNames) {
  // Splits at the last dot, so only "gz" is the extension, and turns backslashes into slashes.
  EXPECT_THAT(Strings::SplitFullFilename("dir\\sub/f.tar.gz"), FieldsAre("f.tar", "gz", "dir/sub/"));
  EXPECT_THAT(Strings::SplitFullFilename("f"), FieldsAre("f", "", ""));
  EXPECT_EQ(Strings::StandardisePath("a\\b"), "a/b/");
  EXPECT_EQ(Strings::StandardisePathWithoutSlash("a/\\"), "a");
  // A dot in a folder name does not start an extension.
  EXPECT_EQ(Strings::RemoveExtension("a.b/c"), "a.b/c");
  EXPECT_EQ(Strings::RemoveExtension("a.b/c.d.e"), "a.b/c.d");

  // Whole path segments are compared, so "/a/bc" does not count as lying inside "/a/b". Without a
  // common root the target comes back unchanged.
  const std::array<const char*, 3> cases[] = {
      {"/a/b", "/a/b/c/d", "c/d"},      {"/a/b/", "/a/b/c", "c"},         {"/", "/a", "a"},
      {"/a/b", "/a/bc/d", "..\\bc\\d"}, {"/a/b/c/", "/a/x", "..\\..\\x"}, {"/a/b/c", "/a", "..\\.."},
      {"C:\\a", "D:\\a", "D:\\a"}};
  for (const auto& [from, to, way] : cases) EXPECT_EQ(Strings::MakeRelativePath(from, to), way) << from << " " << to;
  EXPECT_THROW(Strings::MakeRelativePath("/a", "/a"), RangeError);
}

TEST_F(StringUtilsTest, FormatsAndCounts) {
  // The unit is picked before rounding, so 1048575 shows as 1024.00 KB. An int never gets beyond
  // MB, while the 64-bit call below reaches GB.
  const std::pair<int, const char*> sizes[] = {{-5, "-5 B"},         {1023, "1023 B"},
                                               {1536, "1.50 KB"},    {1048575, "1024.00 KB"},
                                               {1048576, "1.00 MB"}, {INT32_MAX, "2048.00 MB"}};
  for (const auto& [bytes, text] : sizes) EXPECT_EQ(Strings::FormatMemorySize(bytes), text);
  EXPECT_EQ(Strings::FormatMemorySize(std::int64_t{1} << 30), "1.00 GB");
  // The result is 8, where UTF-8 would need 9 bytes.
  EXPECT_EQ(Strings::ByteLength("ab中😀"), 8);
  EXPECT_TRUE(Strings::HasChinese("é"));
  EXPECT_EQ(Strings::ConvertToMd5("abc"), "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(Strings::SafeFormat("x{1}", std::array{Value(1)}), "");
  EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(StringUtilsTest, EncodingsGoBothWays) {
  // Each UTF-8 byte becomes a character of its own: é is C3 A9 and turns into two.
  EXPECT_EQ(Strings::EncodeToUtf8("aé"), "a\u00C3\u00A9");
  // 1017 + 3 + 4 bytes are exactly 1024, the most that is accepted.
  const std::string full = std::string(1017, 'x') + "中😀";
  EXPECT_EQ(Strings::DecodeFromUtf8(Strings::EncodeToUtf8(full)), full);
  EXPECT_THROW(Strings::EncodeToUtf8(full + "x"), RangeError);
  EXPECT_THROW(Strings::DecodeFromUtf8(std::string(1025, 'x')), RangeError);

  // The numbers are the start and the end, with the end left out: tab, quote and backslash are
  // taken, the newline at 4 is not.
  EXPECT_EQ(Strings::EncodeEscape("中\t'\\\n", 1, 4), "\\t\\'\\\\");
  // An unknown escape and a lone backslash at the end are kept, and an escaped backslash followed
  // by n is not a newline.
  EXPECT_EQ(Strings::DecodeEscape("a\\n\\x\\\\n\\"), "a\n\\x\\n\\");
  EXPECT_EQ(Strings::WordToUnicode("A中😀"), "\\u41\\u4e2d\\ud83d\\ude00");
  EXPECT_EQ(Strings::UnicodeToWord("\\u41\\u4e2d\\ud83d\\ude00\\u4z\\u42"), "A中😀");
  EXPECT_THROW(Strings::UnicodeToWord("u123456789"), OverflowError);

  EXPECT_THAT(Strings::StringToIntDic("[{2,20},{1,-10}]"), ElementsAre(Pair(2, 20), Pair(1, -10)));
  for (const char* text : {"{1,2,3}", "[{1,2},{1,3}]", "{a,b}", "x"})
    EXPECT_THROW(Strings::StringToIntDic(text), Error) << text;
}

TEST_F(StringUtilsTest, DecodersSurviveDamagedInput) {
  ForEachMutation("a\\n\\\"中\\\\\\u4e2d\\ud83d\\u41 😀", [](const std::string& text) {
    // Damaged bytes do not survive the way through UTF-16, so the round trips are compared with
    // the text after that conversion.
    const std::string whole = ToUtf8(ToUtf16(text));
    EXPECT_EQ(Strings::DecodeEscape(Strings::EncodeEscape(text)), whole);
    EXPECT_EQ(Strings::UnicodeToWord(Strings::WordToUnicode(text)), whole);
    Strings::DecodeEscape(text);
    Strings::DecodeFromUtf8(text);
    Strings::UnicodeToWord(text);
  });
  ForEachMutation("[{1,10},{2,2147483647}]", Strings::StringToIntDic);
}

TEST_F(StringUtilsTest, ScriptsColourTheirTexts) {
  // #L13 takes both digits, but #L14 is read as #L1 followed by a plain 4. A final #L without a
  // number stays as text.
  const auto run = [&](const std::string& call) { return Lua("return GameBase.ColorExt.ColorUtils" + call).text(); };
  EXPECT_EQ(run(".Instance:GetColorString('#L2a#R#L13b#L14#L')"),
            "<color=#95EA66>a</color><color=#D9D919>b<color=#FFFFFF>4#L");
  EXPECT_EQ(run(".New():GetStringWithColor('gold', 'red')"), "<color=red>gold</color>");
  // Each part is multiplied by 255, cut to a whole number and written in hex without clamping: 0.5
  // gives 7F, and 2 gives 510, which is 1FE.
  EXPECT_EQ(run(".ColorToString(Engine.Color(0.5, 0, 2, 0.25))"), "#7F001FE3F");
}

TEST(TextParser, ReadsRowsWithQuotedFields) {
  using Row = std::vector<std::string>;
  CTextParser parser("中,\"b\"\"\n,c\"junk,\r\n\rd,\"x\"");
  // Inside quotes a doubled quote, a line break and a comma belong to the field. What follows the
  // closing quote is dropped, and the comma at the end of the row adds an empty field.
  EXPECT_EQ(parser.ReadTabRows(','), (Row{"中", "b\"\n,c", ""}));
  EXPECT_EQ(parser.ReadTabRows(','), Row{""});
  EXPECT_EQ(parser.ToString(), "d,\"x\"");
  EXPECT_EQ(parser.ReadTabRows(','), (Row{"d", "x"}));
  EXPECT_TRUE(parser.IsEnd());
  EXPECT_THROW(parser.SubStr(parser.Index + 1), RangeError);
  // A quote that is never closed gives no row. In the second text the last two quotes are an
  // escaped one, so the field is still open.
  for (const char* text : {"a\t\"open", "\"a\"\""}) EXPECT_EQ(CTextParser(text).ReadTabRows(), std::nullopt) << text;
}

TEST(TextParser, AlwaysMovesOnThroughDamagedInput) {
  ForEachMutation("a\t\"b\"\"c\"\r\n😀\t\"\"\n\t", [](const std::string& text) {
    for (CTextParser parser(text); !parser.IsEnd();) {
      const int before = parser.Index;
      parser.ReadTabRows();
      // A read that does not advance would loop for ever. The assertion returns from the lambda
      // and so ends the loop.
      ASSERT_GT(parser.Index, before);
    }
  });
}

}  // namespace
