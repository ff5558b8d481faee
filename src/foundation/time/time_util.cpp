/*
 * Converts between seconds and local dates, and derives set times of the current day, week, month
 * or year from them. The builders form a chain in which the day, the month and the year are each
 * filled in from `GetNowTime`, so a change to one reaches those that call it. The "next" variants
 * take such a time and move it on only when it is strictly earlier than now. The rest turns times
 * into text for countdowns, chat messages and dates.
 */
#include "foundation/time/time_util.h"

#include "engine/core/format.h"
#include "engine/core/numbers.h"
#include "engine/core/parse.h"
#include "engine/core/text.h"
#include "foundation/settings/global.h"
#include "foundation/text/language_manager.h"

namespace TimeUtil {
namespace {

constexpr int kSecondsADay = 86400;

DateTime LocalEpoch() { return DateTime().ToLocal(); }

std::string DayLabel(DateTime time, DateTime now) {
  const LanguageManager& language = LanguageManager::Instance();
  // Counts calendar days and not spans of 24 hours: 23:59 seen at 00:01 is 1 day ago.
  const double daysAgo = now.date().SecondsSince(time.date()) / kSecondsADay;
  if (daysAgo == 0) return {};
  if (daysAgo == 1) return language.GetLanguage("2");
  // The week starts on Sunday. On a Thursday, day 4, times 2 to 4 days ago get a weekday and older
  // ones the date, as does a time on a later day than `now`.
  if (daysAgo > 1 && daysAgo <= now.dayOfWeek()) return time.Format("dddd", "zh_CN");
  // The stored text yields the date pattern, once its placeholders are filled with the pattern
  // letters.
  return time.Format(engine::Format(language.GetLanguage("3"), "yyyy", "MM", "dd"));
}

}  // namespace

DateTime ConvertIntDateTime(double seconds) { return LocalEpoch().AddSeconds(seconds); }
int ConvertDateTimeInt(DateTime time) { return engine::Truncate(time.SecondsSince(LocalEpoch())); }

DateTime GetNowTime() { return ConvertIntDateTime(Global::Instance().curServerTime); }
std::int64_t GetTimeStamp() { return engine::UnixSeconds(DateTime::UtcNow()); }
bool IsSameDay(double d1, double d2) { return ConvertIntDateTime(d1).date() == ConvertIntDateTime(d2).date(); }

DateTime GetTodayTime(int hour, int minute, int second) {
  return GetMonthTime(GetNowTime().day(), hour, minute, second);
}

DateTime GetWeekTime(int weekDay, int hour, int minute, int second) {
  // On a Wednesday, day 3, a `weekDay` of 1 goes back 2 days. Adding days also carries across the
  // end of a month.
  return GetTodayTime(hour, minute, second).AddDays(static_cast<double>(weekDay) - GetNowTime().dayOfWeek());
}

DateTime GetMonthTime(int day, int hour, int minute, int second) {
  return GetYearTime(GetNowTime().month(), day, hour, minute, second);
}

DateTime GetYearTime(int month, int day, int hour, int minute, int second) {
  return {GetNowTime().year(), month, day, hour, minute, second};
}

DateTime GetNextDayTime(int hour, int minute, int second) {
  const DateTime time = GetTodayTime(hour, minute, second);
  return time < GetNowTime() ? time.AddDays(1) : time;
}

DateTime GetNextWeekdayTime(int weekday, int hour, int minute, int second) {
  const DateTime time = GetWeekTime(weekday, hour, minute, second);
  return time < GetNowTime() ? time.AddDays(7) : time;
}

DateTime GetNextMonthdayTime(int day, int hour, int minute, int second) {
  // The date is built in the current month before it is moved, so day 31 throws during April.
  const DateTime time = GetMonthTime(day, hour, minute, second);
  return time < GetNowTime() ? time.AddMonths(1) : time;
}

DateTime GetNextYearTime(int month, int day, int hour, int minute, int second) {
  const DateTime time = GetYearTime(month, day, hour, minute, second);
  return time < GetNowTime() ? time.AddMonths(12) : time;
}

std::string GetFormatTimeStr(int time, const std::string& strFormat) {
  struct Unit {
    std::string_view mark, smaller, larger;
    int seconds, perLarger;
  };
  static constexpr Unit kUnits[] = {
      {"ss", "ss", "mm", 1, 60}, {"mm", "ss", "hh", 60, 60}, {"hh", "mm", "dd", 3600, 24}};
  // Looks in `strFormat`, because `text` loses its marks as they are filled in.
  const auto has = [&](std::string_view mark) { return strFormat.find(mark) != std::string::npos; };

  std::string text = strFormat;
  // 3725 seconds give "01:02:05" for "hh:mm:ss" and "62:05" for "mm:ss". For "hh:mm" they give
  // "01:03", the minutes being raised from 2 for the seconds that are not shown.
  for (const Unit& unit : kUnits) {
    if (!has(unit.mark)) continue;
    const int count = time / unit.seconds;
    if (!has(unit.larger)) return engine::ReplaceAll(text, unit.mark, engine::ToText(count, "d2"));
    text = engine::ReplaceAll(text, unit.mark, engine::ToText(count % unit.perLarger + !has(unit.smaller), "d2"));
  }
  return engine::ReplaceAll(text, "dd", std::to_string(time / kSecondsADay + !has("hh")));
}

std::string ChatTimeLabel(DateTime time, DateTime now) { return DayLabel(time, now) + time.Format(" HH:mm"); }
std::string GetFormatWechatDateTimeStr(int time) { return ChatTimeLabel(ConvertIntDateTime(time), DateTime::Now()); }

std::string timeStampToDate(double timeStamp) {
  // Read as ticks of 100 nanoseconds, which is what refuses a fraction, an exponent and a number that is too large.
  const std::int64_t seconds = engine::Parse<std::int64_t>(engine::ToText(timeStamp) + "0000000") / 10'000'000;
  return ConvertIntDateTime(static_cast<double>(seconds)).Format("yyyy.MM.dd hh:mm:ss");
}

}  // namespace TimeUtil
