#pragma once

#include <chrono>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A signed length of time in 100-nanosecond ticks.
struct TimeSpan {
  static constexpr std::int64_t TicksPerMillisecond = 10'000;
  static constexpr std::int64_t TicksPerSecond = 1'000 * TicksPerMillisecond;
  static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

  std::int64_t ticks = 0;

  static constexpr TimeSpan FromTicks(std::int64_t t) { return TimeSpan{t}; }
  static constexpr TimeSpan FromDays(std::int64_t d) { return TimeSpan{d * TicksPerDay}; }
  static constexpr TimeSpan FromHours(std::int64_t h) { return TimeSpan{h * TicksPerHour}; }
  static constexpr TimeSpan FromMinutes(std::int64_t m) { return TimeSpan{m * TicksPerMinute}; }
  static constexpr TimeSpan FromSeconds(std::int64_t s) { return TimeSpan{s * TicksPerSecond}; }
  // Rounded to the nearest millisecond, as the runtime does.
  static TimeSpan FromSecondsDouble(double seconds);
  static constexpr TimeSpan FromParts(std::int64_t days, std::int64_t hours, std::int64_t minutes,
                                      std::int64_t seconds) {
    return TimeSpan{days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute +
                    seconds * TicksPerSecond};
  }

  // Components truncate toward zero, so a negative span has negative components.
  constexpr int Days() const { return static_cast<int>(ticks / TicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(ticks / TicksPerMillisecond % 1000); }
  constexpr double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
  constexpr double TotalMilliseconds() const {
    return static_cast<double>(ticks) / TicksPerMillisecond;
  }

  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan{ticks + other.ticks}; }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan{ticks - other.ticks}; }
  constexpr TimeSpan operator-() const { return TimeSpan{-ticks}; }
  constexpr auto operator<=>(const TimeSpan&) const = default;
};

enum class DateTimeKind { Unspecified, Utc, Local };

// A calendar moment: 100-ns ticks since 0001-01-01 00:00 of the clock its kind names
// (UTC, the device's local time, or unspecified). Comparisons and differences use the ticks
// only, whatever the kinds, as the runtime does.
class DateTime {
public:
  static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
  static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

  constexpr DateTime() = default;
  // Ticks outside 0..MaxTicks are clamped.
  static DateTime FromTicks(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  // Nullopt when a part is out of range (month 13, 30 February, hour 24 ...).
  static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0,
                                           int minute = 0, int second = 0,
                                           std::int64_t fractionTicks = 0,
                                           DateTimeKind kind = DateTimeKind::Unspecified);
  static DateTime FromUnixSeconds(std::int64_t seconds);  // a UTC time
  static DateTime FromSystemTime(std::chrono::system_clock::time_point time);  // a UTC time
  // The engine's clock (engine::Clock), which tests fix.
  static DateTime UtcNow();

  constexpr std::int64_t Ticks() const { return ticks_; }
  constexpr DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
  int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
  int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
  int Millisecond() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000);
  }
  // 0 = Sunday.
  int DayOfWeek() const { return static_cast<int>((ticks_ / TimeSpan::TicksPerDay + 1) % 7); }
  DateTime Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }
  TimeSpan TimeOfDay() const { return TimeSpan{ticks_ % TimeSpan::TicksPerDay}; }

  // An unspecified time counts as local for ToUniversalTime and as UTC for ToLocalTime.
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;
  // The device's offset from UTC at this moment (zero for a UTC time).
  TimeSpan UtcOffset() const;
  // Whole seconds since 1970-01-01 UTC, truncated toward zero.
  std::int64_t ToUnixSeconds() const;
  std::chrono::system_clock::time_point ToSystemTime() const;

  DateTime Add(TimeSpan span) const { return FromTicks(ticks_ + span.ticks, kind_); }
  DateTime AddDays(std::int64_t days) const { return Add(TimeSpan::FromDays(days)); }
  DateTime AddSeconds(std::int64_t seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
  DateTime SpecifyKind(DateTimeKind kind) const { return DateTime(ticks_, kind); }

  TimeSpan operator-(const DateTime& other) const { return TimeSpan{ticks_ - other.ticks_}; }
  DateTime operator+(TimeSpan span) const { return Add(span); }
  DateTime operator-(TimeSpan span) const { return Add(-span); }
  bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  auto operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

private:
  constexpr DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {}
  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

// Texts as the original runtime writes them in the en-US culture: "," groups, "." decimals.
// A double is first taken to 15 significant digits and a float to 7 (the runtime's precision),
// then rounded to the asked decimals, halves away from zero.
// Whole numbers are written exactly.
class Format {
public:
  // "N<decimals>" of a whole number; no decimals unless asked.
  template <std::integral T>
  static std::string Number(T value, int decimals = 0) {
    return Whole(value < 0, Magnitude(value), decimals, WholeStyle::Number);
  }
  template <std::integral T>
  static std::string Fixed(T value, int decimals = 2) {
    return Whole(value < 0, Magnitude(value), decimals, WholeStyle::Fixed);
  }
  template <std::integral T>
  static std::string Currency(T value, int decimals = 2) {
    return Whole(value < 0, Magnitude(value), decimals, WholeStyle::Currency);
  }
  // "N<decimals>"; "N" alone is two decimals.
  static std::string Number(double value, int decimals = 2);
  static std::string Number(float value, int decimals = 2);
  // "F<decimals>": no group separators.
  static std::string Fixed(double value, int decimals = 2);
  static std::string Fixed(float value, int decimals = 2);
  // "C<decimals>": "$1,234.50", "-$1.00".
  static std::string Currency(double value, int decimals = 2);
  static std::string Currency(float value, int decimals = 2);
  // "P<decimals>": the ratio times 100 with "%": 0.5 gives "50%" at 0 decimals.
  static std::string Percent(double ratio, int decimals = 2);
  static std::string Percent(float ratio, int decimals = 2);
  // "G<digits>": the default text of a double is 15 significant digits, of a float 7.
  static std::string General(double value, int significantDigits = 15);
  static std::string General(float value, int significantDigits = 7);

  // Round half to even, the runtime's default rounding.
  static double RoundHalfEven(double value);
  // Halves to even; saturates outside the int64 range, NaN gives 0.
  static std::int64_t RoundHalfEvenToInt64(double value);

  // Round-trip "O": "2026-12-28T20:08:19.1234567Z"; a local time ends with its offset
  // ("+02:00"), an unspecified one with nothing.
  static std::string RoundTrip(const DateTime& time);
  // Reads the round-trip form back (ISO 8601 with optional seconds and fraction). "Z" gives a
  // UTC time, an offset gives the local time of that moment, no zone gives an unspecified one.
  static std::optional<DateTime> ParseRoundTrip(std::string_view text);

  // A custom date-time pattern: yyyy yy MM M MMM MMMM dd d ddd dddd HH H hh h mm m ss s
  // f..fffffff F..FFFFFFF tt K z zz zzz, quoted literals and \x escapes ("MM-dd-yyyy").
  // A one-letter pattern is a standard form: "d" short date, "D" long date, "T", "t", "G",
  // "s", "O".
  static std::string DateTimeText(const DateTime& time, std::string_view pattern);

  // The span's default text "[-][d.]hh:mm:ss[.fffffff]".
  static std::string TimeSpanText(TimeSpan span);
  // A custom span pattern: d..dddddddd, h hh, m mm, s ss, f..fffffff, F..FFFFFFF, "%d" for
  // one-letter patterns, quoted literals and \x escapes. Components are shown without a sign.
  static std::string TimeSpanText(TimeSpan span, std::string_view pattern);
  // Reads "[-][d.]h:m[:s[.f]]" or "[-]d"; hours 0-23, minutes and seconds 0-59.
  static std::optional<TimeSpan> ParseTimeSpan(std::string_view text);

private:
  enum class WholeStyle { Number, Fixed, Currency };
  template <std::integral T>
  static std::uint64_t Magnitude(T value) {
    const auto bits = static_cast<std::uint64_t>(value);
    return value < 0 ? ~bits + 1 : bits;  // also right for the most negative value
  }
  static std::string Whole(bool negative, std::uint64_t magnitude, int decimals, WholeStyle style);
};

}  // namespace engine
