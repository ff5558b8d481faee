/*
 * Checks the conversions between timestamps and dates, the search for the next occurrence of a
 * time, the chat labels and the countdown texts. Most tests run once per time zone, set through TZ
 * for the length of a test. "Now" comes from the server time in Global, so a test sets the clock
 * by writing to it.
 */
#include <cstdlib>
#include <ctime>

#include "foundation/settings/global.h"
#include "foundation/text/language_manager.h"
#include "foundation/time/time_util.h"
#include "support/world_test.h"

namespace {

using namespace TimeUtil;

// A POSIX zone rule, in which CST-8 lies eight hours ahead of UTC, with the text expected for
// timestamp 0. Hours are written on a 12-hour clock: 19:00 in the second zone reads 07.
struct Zone {
  const char* rule;
  const char* epoch;
};

class TimeTest : public testing_support::WorldTest, public testing::WithParamInterface<Zone> {
 protected:
  TimeTest() { setenv("TZ", GetParam().rule, 1); }
  ~TimeTest() override { unsetenv("TZ"); }

  static void SetNow(DateTime now) { Global::Instance().curServerTime = ConvertDateTimeInt(now); }
};

INSTANTIATE_TEST_SUITE_P(Zones, TimeTest,
                         testing::Values(Zone{"CST-8", "1970.01.01 08:00:00"},
                                         Zone{"EST5EDT,M3.2.0,M11.1.0", "1969.12.31 07:00:00"}),
                         [](const auto& zone) { return std::string(zone.param.rule, 3); });

TEST_P(TimeTest, DatesKeepTheOffsetOf1970ThroughTheSummer) {
  EXPECT_EQ(timeStampToDate(0), GetParam().epoch);
  // Day 200 falls in July 1970, when the second zone is on summer time. The hour must not move.
  EXPECT_EQ(ConvertIntDateTime(200 * 86400.0).hour(), ConvertIntDateTime(0).hour());
  const int midnight = ConvertDateTimeInt({2024, 7, 2});
  EXPECT_TRUE(IsSameDay(midnight, midnight + 86399.9));
  EXPECT_FALSE(IsSameDay(midnight, midnight - 1));
  EXPECT_NEAR(GetTimeStamp(), std::time(nullptr), 60);

  EXPECT_THROW(timeStampToDate(1.5), engine::FormatError);
  EXPECT_THROW(timeStampToDate(1e15), engine::FormatError);
  EXPECT_THROW(timeStampToDate(1e13), engine::OverflowError);
}

TEST_P(TimeTest, TheNextOccurrenceMayBeNowButNotEarlier) {
  const DateTime tuesday(2023, 1, 31, 20, 0, 0);
  SetNow(tuesday);
  // A time equal to now still counts as the next occurrence. One second later, each has to move
  // on.
  for (const DateTime time : {GetNextDayTime(20, 0, 0), GetNextWeekdayTime(2, 20, 0, 0),
                              GetNextMonthdayTime(31, 20, 0, 0), GetNextYearTime(1, 31, 20, 0, 0)}) {
    EXPECT_EQ(time, tuesday);
  }

  SetNow(tuesday.AddSeconds(1));
  // Weekday 0 is Sunday. Day 31 falls back to 28 in February. GetWeekTime stays in the current
  // week, so it returns the Monday that has already passed.
  const std::pair<DateTime, const char*> cases[] = {{GetNextDayTime(20, 0, 0), "230201"},
                                                    {GetNextWeekdayTime(2, 20, 0, 0), "230207"},
                                                    {GetNextWeekdayTime(0, 23, 0, 0), "230205"},
                                                    {GetNextWeekdayTime(3, 0, 0, 0), "230201"},
                                                    {GetNextMonthdayTime(31, 20, 0, 0), "230228"},
                                                    {GetNextYearTime(1, 1, 0, 0, 0), "240101"},
                                                    {GetWeekTime(1, 0, 0, 0), "230130"}};
  for (const auto& [time, date] : cases) EXPECT_EQ(time.Format("yyMMdd"), date);
  EXPECT_THROW(GetTodayTime(24, 0, 0), engine::RangeError);
  // Unlike the search for the next day of a month, a fixed date is not moved to the last valid
  // day.
  EXPECT_THROW(GetYearTime(4, 31, 0, 0, 0), engine::RangeError);

  // Now is 20:00:01, so the next 20:00 is one second short of a day away. Subtracting two dates
  // gives seconds in Lua.
  EXPECT_EQ(Lua(R"(local now, next = TimeUtil.GetNowTime(), TimeUtil.GetNextDayTime(20, 0, 0)
                   assert(now < next and now == TimeUtil.GetNowTime())
                   return next.day .. " " .. TimeUtil.GetDayOfWeek(next) .. " " .. (next - now))")
                .text(),
            "1 3 86399");
}

TEST_P(TimeTest, ChatLabelsCompareWholeDates) {
  InstallSample();
  LanguageManager::Instance().Init(0);
  const DateTime thursday(2024, 8, 1, 0, 10, 0);
  // "Yesterday" is only 11 minutes before now, so the calendar day decides and not the hours
  // passed. July 1 shares its day number with August 1 but must not pass for today. A later day
  // gets its full date.
  const std::pair<DateTime, const char*> cases[] = {
      {{2024, 8, 1, 21, 5}, " 21:05"},    {{2024, 7, 31, 23, 59}, "Yesterday 23:59"},
      {{2024, 7, 28}, "星期日 00:00"},    {{2024, 7, 27}, "2024-07-27 00:00"},
      {{2024, 7, 1}, "2024-07-01 00:00"}, {{2024, 8, 2}, "2024-08-02 00:00"}};
  for (const auto& [time, label] : cases) EXPECT_EQ(ChatTimeLabel(time, thursday), label);
  EXPECT_EQ(GetFormatWechatDateTimeStr(ConvertDateTimeInt(thursday)), "2024-08-01 00:10");
}

TEST(Countdown, FillsUnitsFromTheSmallestUp) {
  // Without a larger unit in the format, seconds are not split: 125 stays 125, and each "ss" is
  // replaced. 90061 is 86400 + 3600 + 60 + 1, one of each unit. A negative time carries its sign
  // into every unit: -65 is -1 minute and -5 seconds.
  const std::tuple<int, const char*, const char*> cases[] = {{3725, "hh:mm:ss", "01:02:05"},
                                                             {125, "ss/ss", "125/125"},
                                                             {90061, "dd天hh时mm分ss秒", "1天01时01分01秒"},
                                                             {3600, "hh:mm", "01:01"},
                                                             {86400, "dd hh", "1 01"},
                                                             {5, "mm", "00"},
                                                             {5, "dd", "1"},
                                                             {61, "hh ss", "hh 61"},
                                                             {-65, "mm:ss", "-01:-05"}};
  for (const auto& [time, format, text] : cases) EXPECT_EQ(GetFormatTimeStr(time, format), text) << format;
}

}  // namespace
