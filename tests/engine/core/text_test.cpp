#include "engine/core/text.h"

#include <cmath>

#include "engine/core/digest.h"
#include "engine/core/files.h"
#include "engine/core/format.h"
#include "engine/core/parse.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

TEST(Format, PrintsValuesInEachStyle) {
  const struct {
    const char* pattern;
    Value value;
    const char* expected;
  } cases[] = {
      {"{0}", 0.3f, "0.3"},
      {"{0}", 1.f / 3, "0.3333333"},
      {"{0}", 1e7f, "1E+07"},
      {"{0}", 0.00001f, "1E-05"},
      {"{0}", -0.f, "0"},
      {"{0}", NAN, "NaN"},
      {"{0}", true, "True"},
      {"[{0}]", nullptr, "[]"},
      {"{0}", Space::Self, "Self"},
      {"{0}", static_cast<Space>(7), "7"},
      {"{0}", Vector2{1, 2.5f}, "(1, 2.5)"},
      {"{0:f2}", 2.675f, "2.68"},
      {"{0:f0}", 2.5, "3"},
      {"{0:f1}", 9.96, "10.0"},
      {"{0:f2}", -0.001, "0.00"},
      {"{0:f2}", 0.005, "0.01"},
      {"{0:F3}", 12, "12.000"},
      {"{0:n0}", -1234567, "-1,234,567"},
      {"{0:d3}", -7, "-007"},
      {"{0:d2}", 5.0, "05"},
      {"{0:x}", -1, "ffffffff"},
      {"{0:X4}", 171, "00AB"},
      {"{0:e2}", 1234.5, "1.23e+003"},
      {"{0:p0}", 0.256, "26 %"},
      {"{0:r}", 0.1f + 0.6f, "0.700000048"},
      {"{0:00}", 7, "07"},
      {"{0:0.##}", 1.5f, "1.5"},
      {"{0:#,0.0} kg", 1234.56, "1,234.6 kg"},
      {"{0,4}|{0,-4}|", "鱼", "   鱼|鱼   |"},
      {"{{{0}}}", 1, "{1}"},
      {"{0:f2}", "text", "text"},
  };
  for (const auto& [pattern, value, expected] : cases) EXPECT_EQ(Format(pattern, value), expected) << pattern;
}

TEST(Format, RefusesMalformedPatterns) {
  for (const char* pattern : {"{1}", "{0", "}", "{}", "{-1}", "{0,x}", "{0,2000000000}", "{0:q}", "{0:x}"}) {
    EXPECT_THROW(Format(pattern, 1.5), FormatError) << pattern;
  }
}

TEST(Parse, TakesOnlyAWholeNumberBetweenBlanks) {
  EXPECT_EQ(Parse<int>(" +42\n"), 42);
  EXPECT_EQ(Parse<std::int64_t>("9007199254740993"), 9007199254740993);
  EXPECT_EQ(Parse<float>("-1.5e2"), -150);
  for (const char* text : {"", " ", "12abc", "1 2", "+-1", "1.5", "0x10"})
    EXPECT_THROW(Parse<int>(text), FormatError) << text;
  EXPECT_THROW(Parse<int>("2147483648"), OverflowError);
}

TEST(Parse, QuotesNoMoreThanAMaskedPrefixOfTheText) {
  const std::pair<std::string, std::string> cases[] = {
      {"receipt:7f3a9c0e", "'rece***' is not a number"},
      {"12x", "'1***' is not a number"},
      {"a8Z9xy", "'a8***' is not a number"},
      {"ab", "'***' is not a number"},
      {"x", "'***' is not a number"},
      {"", "'' is not a number"},
      {"鱼鱼鱼", "'鱼***' is not a number"},
      {"99999999999", "'9999***' is out of range"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&] { Parse<int>(text); }, testing::ThrowsMessage<Error>(message)) << text;
  }
}

TEST(Text, CountsInUtf16Units) {
  EXPECT_EQ(Utf16Length("a鱼🐟"), 4);
  EXPECT_EQ(Utf16Substring("a鱼🐟", 1, 3), "鱼🐟");
  EXPECT_EQ(Utf16Substring("🐟", 0, 1), "\uFFFD");
  EXPECT_EQ(ToUtf16("a\xFF"), u"a\uFFFD");
  EXPECT_THROW(Utf16Substring("abc", 1, std::numeric_limits<int>::max()), RangeError);
  EXPECT_THAT(Split(",a,,b", ","), ElementsAre("", "a", "", "b"));
}

TEST(Digest, MatchesKnownAnswers) {
  EXPECT_EQ(ToHex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(ToBase64("fish"), "ZmlzaA==");
  EXPECT_EQ(FromBase64("Zmlz\naA=="), "fish");
  for (const char* text : {"Zml", "Z=lz", "Z===", "Zm!z"}) EXPECT_THROW(FromBase64(text), FormatError) << text;
}

TEST(Files, KnowsWhichPathsStayInside) {
  for (const char* path : {"a", "a/b..c", "..a/b"}) EXPECT_TRUE(StaysInside(path)) << path;
  for (const char* path : {"", "/a", "../a", "a/../../b", "a\\b"}) EXPECT_FALSE(StaysInside(path)) << path;
}

}  // namespace
}  // namespace engine
