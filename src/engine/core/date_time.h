#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// What a calendar and a wall clock read, to the millisecond, in the years 1 to 9999. It does not know its time zone.
/// Whatever would give a reading that does not exist throws a RangeError. Usable on any thread.
class DateTime {
 public:
  static constexpr bool kCopiedToScripts = true;

  /// The start of 1970.
  DateTime() = default;
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static DateTime UtcNow();
  static DateTime Now() { return UtcNow().ToLocal(); }
  /// Takes this as UTC and gives what the device's time zone read at that moment.
  DateTime ToLocal() const;

  int year() const;
  int month() const;
  int day() const;
  int hour() const;
  int minute() const;
  int second() const;
  /// Sunday is 0.
  int dayOfWeek() const;
  /// The first of January is 1.
  int dayOfYear() const;
  /// The midnight that began this day.
  DateTime date() const;

  DateTime AddSeconds(double seconds) const;
  DateTime AddDays(double days) const { return AddSeconds(days * 86400); }
  /// A day that the new month lacks becomes its last.
  DateTime AddMonths(int months) const;
  double SecondsSince(DateTime earlier) const {
    return static_cast<double>(milliseconds_ - earlier.milliseconds_) / 1000;
  }

  /// Fills in runs of y, M, d, H, h (1 to 12), m and s; "dddd" is the weekday's name in `culture`. Other characters,
  /// quoted text and a character after a backslash stand for themselves.
  std::string Format(std::string_view pattern, const char* culture = "en") const;
  /// The general form: "12/31/2024 23:59:00".
  std::string ToText() const { return Format("MM/dd/yyyy HH:mm:ss"); }

  auto operator<=>(const DateTime&) const = default;

 private:
  std::int64_t milliseconds_ = 0;  ///< Since the start of 1970.
};

/// Seconds since the start of 1970 in UTC, to the nearest one; a half goes to the even neighbour.
std::int64_t UnixSeconds(DateTime utc);

}  // namespace engine
