#pragma once

#include <cstdint>
#include <string>

#include "engine/core/date_time.h"

/// Dates and times for the scripts. "Now" is the server's clock, `Global::curServerTime`, and dates are local, by the
/// offset that the device's time zone had in 1970: there is no summer time. A date or time of day that does not exist
/// throws a RangeError. Weekdays count from Sunday, which is 0.
namespace TimeUtil {

using engine::DateTime;

// From and to seconds since 1970.
DateTime ConvertIntDateTime(double seconds);
int ConvertDateTimeInt(DateTime time);

DateTime GetNowTime();
/// Seconds since 1970 by the device's own clock.
std::int64_t GetTimeStamp();
bool IsSameDay(double d1, double d2);
inline int GetDayOfWeek(DateTime date) { return date.dayOfWeek(); }

// That time of the current day, week, month or year, past or not.
DateTime GetTodayTime(int hour, int minute, int second);
DateTime GetWeekTime(int weekDay, int hour, int minute, int second);
DateTime GetMonthTime(int day, int hour, int minute, int second);
DateTime GetYearTime(int month, int day, int hour, int minute, int second);

// The same, or one day, week, month or year on when that is earlier than now.
DateTime GetNextDayTime(int hour, int minute, int second);
DateTime GetNextWeekdayTime(int weekday, int hour, int minute, int second);
DateTime GetNextMonthdayTime(int day, int hour, int minute, int second);
DateTime GetNextYearTime(int month, int day, int hour, int minute, int second);

/// A countdown: fills in "ss", "mm", "hh" and "dd". A unit without the next larger one beside it takes all that is
/// left, and ends the filling. Otherwise a unit without the next smaller one is raised by 1, and so are the days.
std::string GetFormatTimeStr(int time, const std::string& strFormat);

/// When a chat message was sent, seen from `now`: " 09:30" today; otherwise the word for yesterday, a weekday of this
/// week or the date goes in front.
std::string ChatTimeLabel(DateTime time, DateTime now);
/// That label, by the device's own clock.
std::string GetFormatWechatDateTimeStr(int time);

/// "1970.01.01 08:00:00", on the 12-hour clock. Throws for anything but a whole number of moderate size.
std::string timeStampToDate(double timeStamp);

}  // namespace TimeUtil
