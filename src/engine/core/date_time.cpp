/*
 * Converts between a count of milliseconds since 1970 and calendar and clock readings. The
 * constructor checks the parts and folds them into the count, and the getters split it again on
 * each call. Shifts in time, among them UtcNow, ToLocal and AddMonths, end in AddSeconds, which
 * keeps the result within the supported years. Format cuts a pattern into runs and quoted text and
 * leaves each run to FormatRun.
 */
#include "engine/core/date_time.h"

#include <fmt/core.h>
#include <unicode/dtfmtsym.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "engine/core/errors.h"
#include "engine/core/numbers.h"

namespace engine {
namespace {

namespace chrono = std::chrono;
using Moment = chrono::sys_time<chrono::milliseconds>;

constexpr Moment kFirst = chrono::sys_days(chrono::year(1) / 1 / 1);
// Exclusive: the last valid moment is one millisecond earlier.
constexpr Moment kEnd = chrono::sys_days(chrono::year(10000) / 1 / 1);

Moment MomentOf(std::int64_t milliseconds) { return Moment(chrono::milliseconds(milliseconds)); }
// Rounding down, not towards zero, keeps moments before 1970 on their own day: -1 ms falls on 31
// December 1969, and ClockOf gets 23:59:59.999 instead of a negative time.
chrono::sys_days DayOf(std::int64_t milliseconds) { return chrono::floor<chrono::days>(MomentOf(milliseconds)); }
chrono::year_month_day CalendarOf(std::int64_t milliseconds) { return DayOf(milliseconds); }
auto ClockOf(std::int64_t milliseconds) { return chrono::hh_mm_ss(MomentOf(milliseconds) - DayOf(milliseconds)); }

void RequireWithin(std::string_view what, int value, int low, int high) {
  if (value < low || value > high) throw RangeError(fmt::format("{} {} is not from {} to {}", what, value, low, high));
}

// Checks the year and month itself, so callers can pass unchecked values and get a RangeError.
int DaysInMonth(int year, int month) {
  RequireWithin("year", year, 1, 9999);
  RequireWithin("month", month, 1, 12);
  return static_cast<int>(unsigned{(chrono::year(year) / month / chrono::last).day()});
}

// Saturday, 6, is read at index 7; an index beyond the list gives an empty name.
std::string WeekdayName(int dayOfWeek, const char* culture) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::DateFormatSymbols symbols(icu::Locale(culture), status);
  int count = 0;
  const icu::UnicodeString* names = symbols.getWeekdays(count);
  std::string name;
  // The list counts Sunday as 1.
  return dayOfWeek + 1 < count ? names[dayOfWeek + 1].toUTF8String(name) : name;
}

/// What a run of one repeated character of a pattern stands for.
std::string FormatRun(const DateTime& time, std::string_view run, const char* culture) {
  // The width is the run's length, at most two: minute 5 is "5" for "m" and "05" for "mm" or
  // longer.
  const auto padded = [run](int value) { return fmt::format("{:0{}}", value, std::min<std::size_t>(run.size(), 2)); };
  switch (run.front()) {
    // In 2024 "yy" gives 24 and "yyyy" 2024; longer runs add leading zeros.
    case 'y': return run.size() > 2 ? fmt::format("{:0{}}", time.year(), run.size()) : padded(time.year() % 100);
    case 'M': return padded(time.month());
    case 'd': return run.size() > 2 ? WeekdayName(time.dayOfWeek(), culture) : padded(time.day());
    case 'H': return padded(time.hour());
    // Maps 0 to 12, 12 to 12 and 13 to 1.
    case 'h': return padded((time.hour() + 11) % 12 + 1);
    case 'm': return padded(time.minute());
    case 's': return padded(time.second());
    default: return std::string(run);
  }
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  // DaysInMonth runs first, so a bad year or month is reported before the day is judged.
  RequireWithin("day", day, 1, DaysInMonth(year, month));
  RequireWithin("hour", hour, 0, 23);
  RequireWithin("minute", minute, 0, 59);
  RequireWithin("second", second, 0, 59);
  const Moment midnight = chrono::sys_days(chrono::year(year) / month / day);
  milliseconds_ = (midnight + chrono::seconds((hour * 60 + minute) * 60 + second)).time_since_epoch().count();
}

DateTime DateTime::UtcNow() {
  return DateTime().AddSeconds(chrono::duration<double>(chrono::system_clock::now().time_since_epoch()).count());
}

DateTime DateTime::ToLocal() const {
  const std::time_t utc = chrono::floor<chrono::seconds>(MomentOf(milliseconds_)).time_since_epoch().count();
  std::tm local{};
  // localtime_r need not look at the time zone setting again by itself, so tzset does it on each
  // call.
  tzset();
  localtime_r(&utc, &local);
  // The offset is in seconds east of UTC, with daylight saving included. Adding it to the full
  // count keeps the milliseconds that the whole seconds above dropped.
  return AddSeconds(static_cast<double>(local.tm_gmtoff));
}

int DateTime::year() const { return int{CalendarOf(milliseconds_).year()}; }
int DateTime::month() const { return static_cast<int>(unsigned{CalendarOf(milliseconds_).month()}); }
int DateTime::day() const { return static_cast<int>(unsigned{CalendarOf(milliseconds_).day()}); }
int DateTime::hour() const { return static_cast<int>(ClockOf(milliseconds_).hours().count()); }
int DateTime::minute() const { return static_cast<int>(ClockOf(milliseconds_).minutes().count()); }
int DateTime::second() const { return static_cast<int>(ClockOf(milliseconds_).seconds().count()); }
int DateTime::dayOfWeek() const { return static_cast<int>(chrono::weekday(DayOf(milliseconds_)).c_encoding()); }
// Noon on 1 February is 31.5 days after the year began; the cast drops the half and adding 1 gives
// 32.
int DateTime::dayOfYear() const { return static_cast<int>(SecondsSince({year(), 1, 1}) / 86400) + 1; }
DateTime DateTime::date() const { return {year(), month(), day()}; }

DateTime DateTime::AddSeconds(double seconds) const {
  // Each call rounds to a whole millisecond, so many steps below half a millisecond add up to
  // nothing.
  const double sum = static_cast<double>(milliseconds_) + std::round(seconds * 1000);
  DateTime later;
  later.milliseconds_ = Truncate<std::int64_t>(sum);
  const Moment moment = MomentOf(later.milliseconds_);
  // NaN has to be looked for in the sum, since an integer can no longer show it.
  if (std::isnan(sum) || moment < kFirst || moment >= kEnd) throw RangeError("the date is not in the years 1 to 9999");
  return later;
}

DateTime DateTime::AddMonths(int months) const {
  // Months are counted from zero so that division carries the year: January 2024 less one month is
  // 24287, which gives year 2023 and remainder 11, December. The 64 bits leave room for any int of
  // months.
  const std::int64_t total = std::int64_t{year()} * 12 + (month() - 1) + months;
  const int newYear = static_cast<int>(total / 12);
  const int newMonth = static_cast<int>(total % 12) + 1;
  // A total before year 1 is refused by DaysInMonth. The day is cut to the new month's length, so
  // 31 January 2024 plus one month is 29 February, and the time of day is then added back.
  return DateTime(newYear, newMonth, std::min(day(), DaysInMonth(newYear, newMonth))).AddSeconds(SecondsSince(date()));
}

std::string DateTime::Format(std::string_view pattern, const char* culture) const {
  std::string text;
  while (!pattern.empty()) {
    const char first = pattern.front();
    std::size_t used = 0;
    if (first == '\\') {
      text += pattern.substr(1, 1);
      used = 2;
    } else if (first == '\'' || first == '"') {
      // Only the same kind of quote closes the text, so the other kind can stand inside it.
      const std::size_t close = pattern.find(first, 1);
      if (close == std::string_view::npos) throw FormatError("a quote in the date pattern is not closed");
      text += pattern.substr(1, close - 1);
      used = close + 1;
    } else {
      used = pattern.find_first_not_of(first);
      text += FormatRun(*this, pattern.substr(0, used), culture);
    }
    // A backslash at the very end claims two characters, and a run that reaches the end gives
    // npos; the minimum keeps both within the pattern.
    pattern.remove_prefix(std::min(used, pattern.size()));
  }
  return text;
}

// With the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
std::int64_t UnixSeconds(DateTime utc) { return Truncate<std::int64_t>(std::nearbyint(utc.SecondsSince({}))); }

}  // namespace engine
