#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/collation.h"
#include "engine/core/date_time.h"
#include "engine/core/encoding.h"
#include "engine/core/errors.h"
#include "engine/core/regex.h"

namespace engine {
namespace {

using namespace std::string_literals;

TEST(Encoding, ConvertsByNameAndFollowsAMark) {
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {{"utf-8", "a中"}, {"GB2312", "a\xD6\xD0"}, {"utf-16", "a\0\x2D\x4E"s}, {"utf-16be", "\0a\x4E\x2D"s}};
  for (const auto& [name, bytes] : cases) {
    const Encoding encoding(name);
    EXPECT_EQ(encoding.Encode("a中"), bytes) << name;
    EXPECT_EQ(encoding.Decode(bytes), "a中") << name;
    EXPECT_EQ(encoding.Encode(""), "") << name;
  }
  EXPECT_EQ(Encoding().Decode("\xFF\xFE\x2D\x4E"), "中");
  EXPECT_EQ(Encoding("ascii").Decode("\xEF\xBB\xBF中"), "中");
  EXPECT_EQ(RepairUtf8("a\xFF中\xE4"), "a\uFFFD中\uFFFD");
  for (const char* name : {"", "nonsense", "../x"}) EXPECT_THROW(Encoding{name}, ArgumentError) << name;
}

TEST(Collation, IsDictionaryOrder) {
  EXPECT_EQ(Collate("apple", "Banana"), -1);
  EXPECT_EQ(Collate("f", "é"), 1);
  EXPECT_EQ(Collate("", ""), 0);
}

TEST(Regex, GivesGroupsInUtf16UnitsAcrossLines) {
  const Regex link("<a href=([^>\\s]+)>(.*?)</a>(!)?");
  const auto matches = link.Matches("😀中<a href=x>1\n2</a><a href=y></a>!");
  ASSERT_EQ(matches.size(), 2u);
  EXPECT_EQ(matches[0][0].index, 3);
  EXPECT_EQ(matches[0][0].length, 17);
  EXPECT_EQ(matches[0][2].text, "1\n2");
  EXPECT_EQ(matches[0][3].length, 0);
  EXPECT_EQ(matches[1][3].text, "!");
  EXPECT_EQ(link.Replace("go <a href=x>here</a>.", "[$2]"), "go [here].");
  EXPECT_FALSE(link.IsMatch("<a>"));
}

TEST(Regex, RefusesBadPatternsAndEndlessSearches) {
  EXPECT_THROW(Regex("(a"), FormatError);
  EXPECT_THROW(Regex("(a+)+b").IsMatch(std::string(60, 'a')), InvalidOperationError);
}

TEST(DateTime, KnowsTheCalendar) {
  const DateTime leap(2024, 2, 29, 0, 5, 9);
  EXPECT_EQ(UnixSeconds(leap), 1709165109);
  EXPECT_EQ(leap.dayOfYear(), 60);
  EXPECT_EQ(leap.Format("yyMd dddd hh:m:ss 'day' \\d年"), "24229 Thursday 12:5:09 day d年");
  EXPECT_EQ(leap.AddMonths(-12).ToText(), "02/28/2023 00:05:09");
  EXPECT_EQ(DateTime().AddSeconds(-0.5).ToText(), "12/31/1969 23:59:59");
  EXPECT_EQ(UnixSeconds(DateTime().AddSeconds(2.5)), 2);
  EXPECT_EQ(UnixSeconds(DateTime().AddSeconds(3.5)), 4);

  EXPECT_THROW(DateTime(2023, 2, 29), RangeError);
  for (const double seconds : {1e300, -1e12, std::nan("")}) EXPECT_THROW(leap.AddSeconds(seconds), RangeError);
  for (const int months : {INT32_MIN, INT32_MAX}) EXPECT_THROW(leap.AddMonths(months), RangeError);
}

}  // namespace
}  // namespace engine
