/*
 * Writes numbers, date-times and time spans as text and parses the last two back. A floating-point
 * number is expanded to exact decimal digits, rounded on those digits and then laid out as fixed,
 * currency, percent or general text. Date-times are counts of 100 nanosecond ticks, which day
 * arithmetic turns into year, month and day, while Clock supplies the local offset. Patterns for
 * dates and spans share one expander that hands each run of letters to a callback, and both
 * parsers read through the same small cursor and return nothing on malformed text.
 */
#include "engine/formats.h"

#include "engine/clock.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <ctime>
#include <limits>

namespace engine {
namespace {

// ---- decimal digits of a number ----

// value = 0.d1d2d3... x 10^exponent; no leading or trailing zeros; empty digits is zero.
struct Digits {
  // Examples: 1234.5 is "12345" with exponent 4, and 0.05 is "5" with exponent -1. The exponent is
  // thus the count of digits before the decimal point.
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

// Prints the value in scientific form and takes the text apart. 1234.5 prints as 1.2345 followed
// by zeros and e+03, which gives digits "12345" and exponent 4.
Digits ExactDigits(double value) {
  Digits result;
  result.negative = std::signbit(value);
  // Negative zero keeps its flag here, but Sign writes no minus when there are no digits.
  if (value == 0.0) return result;
  // 767 significant digits hold any double exactly, so the rounding below sees the true value.
  std::array<char, 800> buffer{};
  // The longest text is one digit, a point, 767 digits and an exponent such as e-308: 774
  // characters, which fit the buffer.
  const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                       std::fabs(value), std::chars_format::scientific, 767);
  const std::string_view text(buffer.data(), static_cast<size_t>(end - buffer.data()));
  const size_t e = text.find('e');
  result.digits.push_back(text[0]);
  // Skips the first digit, already taken, and the point after it.
  if (e > 2) result.digits.append(text.substr(2, e - 2));
  int exponent = 0;
  // from_chars reads a minus but not a plus, so a plus has to be stepped over.
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
  // Scientific form has one digit before the point and Digits has none, so the exponent grows by
  // one.
  result.exponent = exponent + 1;
  while (!result.digits.empty() && result.digits.back() == '0') result.digits.pop_back();
  return result;
}

// Keeps the first `keep` digits, rounding halves away from zero.
void RoundAt(Digits& d, int keep) {
  if (keep >= static_cast<int>(d.digits.size())) return;
  // The cut lies at least one place before the first digit, so the value is under a tenth of the
  // last kept unit and becomes zero. With keep at 0 the first digit still decides: 0.5 to no
  // decimals becomes 1.
  if (keep < 0) {
    d.digits.clear();
    return;
  }
  // The digits are exact, so the first dropped one alone tells whether the rest is at least half.
  const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
  d.digits.resize(static_cast<size_t>(keep));
  if (up) {
    int i = keep - 1;
    // A 9 that takes a carry becomes a trailing zero, which Digits does not store, so it is
    // removed. 9.96 cut to two digits loses both nines, becomes "1" and raises the exponent from 1
    // to 2: 10.
    while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') {
      d.digits.pop_back();
      --i;
    }
    if (i < 0) {
      d.digits = "1";
      ++d.exponent;
    } else {
      ++d.digits[static_cast<size_t>(i)];
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

// Rounds twice, first to the type's significant digits and then to the wanted decimals. The double
// nearest 1.005 lies slightly below it; 15 digits bring back 1.005, and two decimals then give
// 1.01, where a single rounding would give 1.00.
Digits RuntimeDigits(double value, int precision, int decimals, int shift = 0) {
  Digits d = ExactDigits(value);
  RoundAt(d, precision);
  // The point moves before the second rounding, so decimals count in the shifted number.
  d.exponent += shift;
  RoundAt(d, d.exponent + decimals);
  // Zero shifted for a percentage would otherwise keep exponent 2 and print as 00.
  if (d.digits.empty()) d.exponent = 0;
  return d;
}

// Positions outside the stored digits are zeros: leading ones in 0.05, or trailing ones that were
// stripped.
char DigitAt(const Digits& d, int position) {
  if (position < 0 || position >= static_cast<int>(d.digits.size())) return '0';
  return d.digits[static_cast<size_t>(position)];
}

std::string Group(std::string_view integerDigits) {
  std::string out;
  const size_t n = integerDigits.size();
  for (size_t i = 0; i < n; ++i) {
    // A comma goes in wherever the digits still to come are a multiple of three: with seven
    // digits, before the second and the fifth, as in 1,234,567.
    if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
    out.push_back(integerDigits[i]);
  }
  return out;
}

// The unsigned fixed-point text of d.
std::string FixedBody(const Digits& d, int decimals, bool grouped) {
  std::string integer;
  // For 1234.5 with two decimals this takes positions 0 to 3, and the loop below takes 4 and 5,
  // giving 1234.50.
  for (int i = 0; i < d.exponent; ++i) integer.push_back(DigitAt(d, i));
  // With an exponent of 0 or less no digit stands before the point, and the text still needs its
  // leading 0.
  if (integer.empty()) integer = "0";
  std::string out = grouped ? Group(integer) : integer;
  if (decimals > 0) {
    out.push_back('.');
    for (int i = 0; i < decimals; ++i) out.push_back(DigitAt(d, d.exponent + i));
  }
  return out;
}

// Callers must try this first: ExactDigits expects an exponent in the printed text, which NaN and
// infinity do not have.
std::optional<std::string> NonFinite(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return std::nullopt;
}

// A value that rounds to zero is written without a sign.
std::string Sign(const Digits& d) { return d.negative && !d.digits.empty() ? "-" : ""; }

std::string FixedText(double value, int precision, int decimals, bool grouped) {
  if (auto text = NonFinite(value)) return *text;
  // A negative count would make RoundAt cut to the left of the point and round to tens or
  // hundreds.
  decimals = std::max(decimals, 0);
  const Digits d = RuntimeDigits(value, precision, decimals);
  return Sign(d) + FixedBody(d, decimals, grouped);
}

std::string CurrencyText(double value, int precision, int decimals) {
  if (auto text = NonFinite(value)) return *text;
  decimals = std::max(decimals, 0);
  const Digits d = RuntimeDigits(value, precision, decimals);
  // The minus goes before the dollar sign: -5.5 with two decimals reads -$5.50.
  return Sign(d) + "$" + FixedBody(d, decimals, true);
}

std::string PercentText(double ratio, int precision, int decimals) {
  if (auto text = NonFinite(ratio)) return *text;
  decimals = std::max(decimals, 0);
  // Times 100 on the decimal digits, not in binary, so 0.145 reads 14.5.
  const Digits d = RuntimeDigits(ratio, precision, decimals, 2);
  return Sign(d) + FixedBody(d, decimals, true) + "%";
}

// Picks fixed or scientific form by the size of the rounded value. 0.0001 stays as it is, while
// 0.00001 has scientific exponent -5 and becomes 1E-05.
std::string GeneralText(double value, int precision) {
  if (auto text = NonFinite(value)) return *text;
  Digits d = ExactDigits(value);
  // Rounding comes before the choice of form because a carry can raise the exponent.
  RoundAt(d, precision);
  if (d.digits.empty()) return "0";
  const int scientificExponent = d.exponent - 1;
  std::string out = Sign(d);
  if (scientificExponent > -5 && scientificExponent < precision) {
    // Just enough decimals to show every kept digit. 1500 is "15" with exponent 4, so the
    // difference is negative and no decimals are written.
    const int fraction = std::max(0, static_cast<int>(d.digits.size()) - d.exponent);
    return out + FixedBody(d, fraction, false);
  }
  out.push_back(d.digits[0]);
  if (d.digits.size() > 1) out += "." + d.digits.substr(1);
  const int magnitude = std::abs(scientificExponent);
  out += scientificExponent < 0 ? "E-" : "E+";
  // The exponent has at least two digits.
  if (magnitude < 10) out.push_back('0');
  return out + std::to_string(magnitude);
}

// ---- calendar ----

constexpr std::int64_t kDaysTo1970 = DateTime::UnixEpochTicks / TimeSpan::TicksPerDay;

// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, so January and February belong to the year before and a leap day
  // comes last.
  y -= m <= 2;
  // Integer division truncates towards zero; taking off 399 first makes it round down for negative
  // years.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // Months from March on follow a pattern of 153 days in five, so (153 * m + 2) / 5 gives the days
  // before a month: for April, one month on, 155 / 5 = 31.
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // A 400 year cycle has 146097 days. The last term moves day 0 to 1970-01-01: that date gives 4 *
  // 146097 + 135080 = 719468, so the result is 0.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
  int year;
  int month;
  int day;
};

// The inverse of DaysFromCivil, with the same March-based years and 400 year cycles. Day 0 gives
// cycle 4, year 369 of it and day 306 of that year, which is 1970-01-01.
Civil CivilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days passed so far, so that a plain division by 365 gives the year within
  // the cycle.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  // January and February were counted in the year before, so the year is raised again for them.
  return Civil{static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

Civil CivilOf(std::int64_t ticks) {
  // The division rounds down only for ticks of zero or more, which FromTicks ensures by clamping.
  return CivilFromDays(ticks / TimeSpan::TicksPerDay - kDaysTo1970);
}

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  // Indexed by month - 1, so the month must already be known to lie in 1 to 12.
  static constexpr std::array<int, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : kDays[static_cast<size_t>(month - 1)];
}

// The device's offset from UTC, in seconds, at a UTC moment.
std::int64_t LocalOffsetSecondsAtUtc(std::int64_t utcTicks) {
  const std::int64_t unixTicks = utcTicks - DateTime::UnixEpochTicks;
  std::int64_t seconds = unixTicks / TimeSpan::TicksPerSecond;
  // Rounds down rather than towards zero: half a second before 1970 belongs to second -1, not 0.
  if (unixTicks % TimeSpan::TicksPerSecond < 0) --seconds;
  return Clock::LocalOffsetAt(Clock::TimePoint{std::chrono::seconds{seconds}}).count();
}

// The offset that applies to a local wall-clock time; a time in a summer-time gap or overlap
// gets one of the two offsets around it.
std::int64_t LocalOffsetSecondsAtLocal(std::int64_t localTicks) {
  // The offset depends on the UTC moment, which itself depends on the offset. So the local time is
  // first read as if it were UTC, and the offset is looked up again at the moment this guess
  // gives. At +2 hours, local 12:00 is looked up at 12:00 UTC and then at 10:00 UTC.
  const std::int64_t guess = LocalOffsetSecondsAtUtc(localTicks);
  const std::int64_t corrected =
      LocalOffsetSecondsAtUtc(localTicks - guess * TimeSpan::TicksPerSecond);
  return corrected;
}

// Indexed by DayOfWeek(), so Sunday must stay at 0.
constexpr std::array<const char*, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 12> kMonthNames = {"January", "February", "March",     "April",
                                                     "May",     "June",     "July",      "August",
                                                     "September", "October", "November", "December"};

// Pads but never cuts: 7 at width 2 is 07, and 2024 at width 2 stays 2024.
std::string Padded(std::int64_t value, int width) {
  std::string text = std::to_string(value);
  if (static_cast<int>(text.size()) < width)
    text.insert(0, static_cast<size_t>(width - static_cast<int>(text.size())), '0');
  return text;
}

// The form is the length of a run of z. For two hours ahead, 1 gives +2, 2 gives +02 and 3 gives
// +02:00.
std::string OffsetText(TimeSpan offset, int form) {
  const std::int64_t minutes = offset.ticks / TimeSpan::TicksPerMinute;
  // The sign is written separately, so hours and minutes both come from the magnitude: -210
  // minutes reads -03:30.
  const std::int64_t magnitude = std::abs(minutes);
  std::string out = minutes < 0 ? "-" : "+";
  if (form == 1) return out + std::to_string(magnitude / 60);
  out += Padded(magnitude / 60, 2);
  if (form == 2) return out;
  return out + ":" + Padded(magnitude % 60, 2);
}

// Fraction digits of a tick count within a second: f keeps zeros, F trims them.
std::string FractionText(std::int64_t ticksOfSecond, int count, bool trim) {
  // Padding to seven digits keeps the leading zeros that give the fraction its value. 50000 ticks
  // are 0050000, and three digits of that read 005, five milliseconds.
  std::string digits = Padded(ticksOfSecond, 7).substr(0, static_cast<size_t>(std::min(count, 7)));
  if (trim)
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
  return digits;
}

// Counts the character at i itself, so the result is at least 1 and ExpandPattern always moves on.
int RepeatCount(std::string_view pattern, size_t i) {
  size_t j = i;
  while (j < pattern.size() && pattern[j] == pattern[i]) ++j;
  return static_cast<int>(j - i);
}

// Handles quotes, backslash escapes and the "%x" prefix; true when pattern[i] was one of them.
bool Literal(std::string_view pattern, size_t& i, std::string& out) {
  const char c = pattern[i];
  if (c == '\'' || c == '"') {
    size_t j = i + 1;
    while (j < pattern.size() && pattern[j] != c) out.push_back(pattern[j++]);
    // Steps past the closing quote. With no closing quote the rest of the pattern is literal and i
    // ends beyond its length, which stops the caller's loop.
    i = j + 1;
    return true;
  }
  if (c == '\\') {
    // A backslash at the very end has nothing to escape and writes nothing.
    if (i + 1 < pattern.size()) out.push_back(pattern[i + 1]);
    i += 2;
    return true;
  }
  // Only the sign is dropped. It makes "%d" two characters long, so DateTimeText reads the d as a
  // field of its own and not as the standard pattern.
  if (c == '%') {
    ++i;
    return true;
  }
  return false;
}

// Walks a custom pattern: literals go to out as they stand, and each run of one field letter
// goes to writeField(letter, run length, out).
template <typename WriteField>
std::string ExpandPattern(std::string_view pattern, WriteField&& writeField) {
  std::string out;
  size_t i = 0;
  while (i < pattern.size()) {
    // Literals are tried first, so letters inside quotes are never taken for fields.
    if (Literal(pattern, i, out)) continue;
    const char c = pattern[i];
    const int n = RepeatCount(pattern, i);
    i += static_cast<size_t>(n);
    writeField(c, n, out);
  }
  return out;
}

// Full patterns for the one-letter names. An empty result means the letter has no standard
// pattern, and DateTimeText then treats it as a custom one.
std::string_view StandardDatePattern(char c) {
  switch (c) {
    case 'd': return "M/d/yyyy";
    case 'D': return "dddd, MMMM d, yyyy";
    case 't': return "h:mm tt";
    case 'T': return "h:mm:ss tt";
    case 'g': return "M/d/yyyy h:mm tt";
    case 'G': return "M/d/yyyy h:mm:ss tt";
    case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 'o':
    case 'O': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
    default: return {};
  }
}

// ---- parsing ----

class Reader {
public:
  // Keeps only a view, so the text must outlive the reader. A failed read may already have taken
  // some digits; callers give up then instead of trying again.
  explicit Reader(std::string_view text) : text_(text) {}
  bool AtEnd() const { return pos_ >= text_.size(); }
  // The null returned at the end is no digit, so the digit loops stop there without a bounds check
  // of their own.
  char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
  bool Accept(char c) {
    // The AtEnd test matters for a null argument, which would otherwise match what Peek returns at
    // the end.
    if (Peek() != c || AtEnd()) return false;
    ++pos_;
    return true;
  }
  // Exactly `count` digits.
  std::optional<int> Fixed(int count) {
    int value = 0;
    for (int i = 0; i < count; ++i) {
      if (!IsDigit(Peek())) return std::nullopt;
      value = value * 10 + (text_[pos_++] - '0');
    }
    return value;
  }
  // One to maxCount digits.
  std::optional<std::int64_t> Number(int maxCount) {
    std::int64_t value = 0;
    int count = 0;
    while (count < maxCount && IsDigit(Peek())) {
      value = value * 10 + (text_[pos_++] - '0');
      ++count;
    }
    if (count == 0) return std::nullopt;
    return value;
  }
  // Fraction digits as ticks of a second; digits past the seventh are read and dropped.
  std::optional<std::int64_t> FractionTicks() {
    std::int64_t ticks = 0;
    int count = 0;
    while (IsDigit(Peek())) {
      // Digits past the seventh are smaller than a tick, so they are passed over without rounding.
      if (count < 7) ticks = ticks * 10 + (text_[pos_] - '0');
      ++pos_;
      ++count;
    }
    if (count == 0) return std::nullopt;
    // Scales short fractions up: ".5" is read as 5 and multiplied by ten six times, giving 5000000
    // ticks, half a second.
    for (int i = count; i < 7; ++i) ticks *= 10;
    return ticks;
  }
  bool IsDigitNext() const { return IsDigit(Peek()); }

private:
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
  std::string_view text_;
  size_t pos_ = 0;
};

// Only narrows the view, so the result still points into the caller's text.
std::string_view Trim(std::string_view text) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

// ---- TimeSpan ----

TimeSpan TimeSpan::FromSecondsDouble(double seconds) {
  if (std::isnan(seconds)) return TimeSpan{};
  // Half a millisecond is added away from zero and the cast then truncates, which rounds to the
  // nearest millisecond: 1.0006 s gives 1001.1 and so 1001.
  const double milliseconds = seconds * 1000.0 + (seconds >= 0 ? 0.5 : -0.5);
  constexpr double kLimit = static_cast<double>(std::numeric_limits<std::int64_t>::max() / TicksPerMillisecond);
  // The limits are tested before the cast, because converting a double outside the integer's range
  // is undefined. Values beyond them, infinities included, become the longest span of their sign.
  if (milliseconds >= kLimit) return TimeSpan{std::numeric_limits<std::int64_t>::max()};
  if (milliseconds <= -kLimit) return TimeSpan{std::numeric_limits<std::int64_t>::min()};
  return TimeSpan{static_cast<std::int64_t>(milliseconds) * TicksPerMillisecond};
}

// ---- DateTime ----

DateTime DateTime::FromTicks(std::int64_t ticks, DateTimeKind kind) {
  // Ticks outside the supported range stop at its ends, which also bounds the results of the
  // conversions that go through here.
  return DateTime(std::clamp<std::int64_t>(ticks, 0, MaxTicks), kind);
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute,
                                            int second, std::int64_t fractionTicks,
                                            DateTimeKind kind) {
  // The month is checked before DaysInMonth, which uses it as an index.
  if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
  if (day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
    return std::nullopt;
  if (fractionTicks < 0 || fractionTicks >= TimeSpan::TicksPerSecond) return std::nullopt;
  const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month),
                                          static_cast<unsigned>(day)) + kDaysTo1970;
  const std::int64_t ticks = days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
                             minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
                             fractionTicks;
  return DateTime(ticks, kind);
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
  constexpr std::int64_t kMaxSeconds = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
  constexpr std::int64_t kMinSeconds = -UnixEpochTicks / TimeSpan::TicksPerSecond;
  // Clamped before the multiplication below, which could overflow for large inputs.
  seconds = std::clamp(seconds, kMinSeconds, kMaxSeconds);
  return FromTicks(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::FromSystemTime(std::chrono::system_clock::time_point time) {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
  // Rounds down to a whole tick, so moments before 1970 go to the earlier tick as later ones do.
  const auto sinceEpoch = std::chrono::floor<Ticks>(time.time_since_epoch()).count();
  return FromTicks(UnixEpochTicks + sinceEpoch, DateTimeKind::Utc);
}

DateTime DateTime::UtcNow() { return FromSystemTime(Clock::UtcNow()); }

// Year, Month and Day each repeat the whole calendar calculation; DateTimeText calls CivilOf once
// and uses all three parts.
int DateTime::Year() const { return CivilOf(ticks_).year; }
int DateTime::Month() const { return CivilOf(ticks_).month; }
int DateTime::Day() const { return CivilOf(ticks_).day; }

DateTime DateTime::ToUniversalTime() const {
  // Only a UTC time returns unchanged, so an unspecified one is taken as local here.
  if (kind_ == DateTimeKind::Utc) return *this;
  const std::int64_t offset = LocalOffsetSecondsAtLocal(ticks_);
  return FromTicks(ticks_ - offset * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  // Here an unspecified time is taken as UTC, the reverse of ToUniversalTime.
  if (kind_ == DateTimeKind::Local) return *this;
  const std::int64_t offset = LocalOffsetSecondsAtUtc(ticks_);
  return FromTicks(ticks_ + offset * TimeSpan::TicksPerSecond, DateTimeKind::Local);
}

TimeSpan DateTime::UtcOffset() const {
  // An unspecified time gets the device's offset, as a local one does.
  if (kind_ == DateTimeKind::Utc) return TimeSpan{};
  return TimeSpan::FromSeconds(LocalOffsetSecondsAtLocal(ticks_));
}

std::int64_t DateTime::ToUnixSeconds() const {
  return (ToUniversalTime().ticks_ - UnixEpochTicks) / TimeSpan::TicksPerSecond;
}

std::chrono::system_clock::time_point DateTime::ToSystemTime() const {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
  // Converted to UTC first, then from ticks to whatever unit the system clock counts in.
  const Ticks sinceEpoch(ToUniversalTime().ticks_ - UnixEpochTicks);
  return std::chrono::system_clock::time_point(
      std::chrono::duration_cast<std::chrono::system_clock::duration>(sinceEpoch));
}

// ---- numbers ----

std::string Format::Whole(bool negative, std::uint64_t magnitude, int decimals, WholeStyle style) {
  // Builds the digits straight from the integer, without a double in between, so large 64-bit
  // values keep every digit.
  Digits d;
  // A zero magnitude never gets a sign, even when negative is set.
  d.negative = negative && magnitude != 0;
  d.digits = magnitude == 0 ? std::string() : std::to_string(magnitude);
  // For a whole number every digit stands before the point: 1234 has exponent 4, and any decimals
  // come out as zeros.
  d.exponent = static_cast<int>(d.digits.size());
  decimals = std::max(decimals, 0);
  const std::string sign = d.negative ? "-" : "";
  switch (style) {
    case WholeStyle::Fixed: return sign + FixedBody(d, decimals, false);
    case WholeStyle::Currency: return sign + "$" + FixedBody(d, decimals, true);
    case WholeStyle::Number: break;
  }
  return sign + FixedBody(d, decimals, true);
}

std::string Format::Number(double value, int decimals) { return FixedText(value, 15, decimals, true); }
std::string Format::Number(float value, int decimals) { return FixedText(value, 7, decimals, true); }
std::string Format::Fixed(double value, int decimals) { return FixedText(value, 15, decimals, false); }
std::string Format::Fixed(float value, int decimals) { return FixedText(value, 7, decimals, false); }
std::string Format::Currency(double value, int decimals) { return CurrencyText(value, 15, decimals); }
std::string Format::Currency(float value, int decimals) { return CurrencyText(value, 7, decimals); }
std::string Format::Percent(double ratio, int decimals) { return PercentText(ratio, 15, decimals); }
std::string Format::Percent(float ratio, int decimals) { return PercentText(ratio, 7, decimals); }

std::string Format::General(double value, int significantDigits) {
  // Zero or a negative count selects the type's default of 15 digits, or 7 for float below.
  return GeneralText(value, significantDigits > 0 ? significantDigits : 15);
}

std::string Format::General(float value, int significantDigits) {
  return GeneralText(value, significantDigits > 0 ? significantDigits : 7);
}

// nearbyint follows the current rounding mode; in the default one halves go to the even neighbour,
// so 2.5 gives 2 and 3.5 gives 4.
double Format::RoundHalfEven(double value) { return std::nearbyint(value); }

std::int64_t Format::RoundHalfEvenToInt64(double value) {
  if (std::isnan(value)) return 0;
  const double rounded = std::nearbyint(value);
  // As a double this literal is 2 to the power of 63, one more than the largest integer, so the
  // comparison must include equality. Casting such a value would be undefined.
  if (rounded >= 9223372036854775807.0) return std::numeric_limits<std::int64_t>::max();
  if (rounded <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(rounded);
}

// ---- date-time texts ----

std::string Format::RoundTrip(const DateTime& time) { return DateTimeText(time, "O"); }

std::string Format::DateTimeText(const DateTime& time, std::string_view pattern) {
  // A single letter with a standard pattern is replaced by it; other patterns are expanded as
  // given.
  if (pattern.size() == 1 && !StandardDatePattern(pattern[0]).empty())
    pattern = StandardDatePattern(pattern[0]);
  const Civil civil = CivilOf(time.Ticks());
  const std::int64_t ticksOfSecond = time.Ticks() % TimeSpan::TicksPerSecond;
  return ExpandPattern(pattern, [&](char c, int n, std::string& out) {
    switch (c) {
      case 'y':
        // One or two letters give the year within its century, so 2024 reads 24; longer runs give
        // the full year padded to the run length.
        out += n <= 2 ? Padded(civil.year % 100, n) : Padded(civil.year, n);
        break;
      case 'M':
        if (n <= 2) out += Padded(civil.month, n);
        else if (n == 3) out += std::string(kMonthNames[static_cast<size_t>(civil.month - 1)]).substr(0, 3);
        else out += kMonthNames[static_cast<size_t>(civil.month - 1)];
        break;
      case 'd':
        if (n <= 2) out += Padded(civil.day, n);
        else if (n == 3) out += std::string(kDayNames[static_cast<size_t>(time.DayOfWeek())]).substr(0, 3);
        else out += kDayNames[static_cast<size_t>(time.DayOfWeek())];
        break;
      case 'H': out += Padded(time.Hour(), std::min(n, 2)); break;
      // A twelve-hour clock has no hour 0, so midnight and noon both read 12.
      case 'h': out += Padded(time.Hour() % 12 == 0 ? 12 : time.Hour() % 12, std::min(n, 2)); break;
      case 'm': out += Padded(time.Minute(), std::min(n, 2)); break;
      case 's': out += Padded(time.Second(), std::min(n, 2)); break;
      case 'f': out += FractionText(ticksOfSecond, n, false); break;
      case 'F': {
        const std::string digits = FractionText(ticksOfSecond, n, true);
        // With no fraction left, a point written just before it would dangle, so "ss.FFF" on a
        // whole second gives the seconds alone.
        if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
        out += digits;
        break;
      }
      case 't': {
        const std::string marker = time.Hour() < 12 ? "AM" : "PM";
        out += n == 1 ? marker.substr(0, 1) : marker;
        break;
      }
      case 'K':
        // The kind is marked by Z, by an offset or by nothing, and ParseRoundTrip reads the same
        // three marks back.
        if (time.Kind() == DateTimeKind::Utc) out += "Z";
        else if (time.Kind() == DateTimeKind::Local) out += OffsetText(time.UtcOffset(), 3);
        break;
      case 'z': out += OffsetText(time.UtcOffset(), std::min(n, 3)); break;
      // Separators and letters without a meaning are copied, as many times as they were repeated.
      default: out.append(static_cast<size_t>(n), c); break;
    }
  });
}

std::optional<DateTime> Format::ParseRoundTrip(std::string_view text) {
  // Only the date is required. The time may follow after T, its seconds after the minutes and a
  // fraction after the seconds; parts left out are zero.
  Reader in(Trim(text));
  const auto year = in.Fixed(4);
  if (!year || !in.Accept('-')) return std::nullopt;
  const auto month = in.Fixed(2);
  if (!month || !in.Accept('-')) return std::nullopt;
  const auto day = in.Fixed(2);
  if (!day) return std::nullopt;
  int hour = 0, minute = 0, second = 0;
  std::int64_t fraction = 0;
  if (in.Accept('T')) {
    const auto h = in.Fixed(2);
    if (!h || !in.Accept(':')) return std::nullopt;
    const auto m = in.Fixed(2);
    if (!m) return std::nullopt;
    hour = *h;
    minute = *m;
    if (in.Accept(':')) {
      const auto s = in.Fixed(2);
      if (!s) return std::nullopt;
      second = *s;
      if (in.Accept('.')) {
        const auto f = in.FractionTicks();
        if (!f) return std::nullopt;
        fraction = *f;
      }
    }
  }
  DateTimeKind kind = DateTimeKind::Unspecified;
  std::int64_t offsetMinutes = 0;
  if (in.Accept('Z')) {
    kind = DateTimeKind::Utc;
  } else if (in.Peek() == '+' || in.Peek() == '-') {
    const bool negative = in.Peek() == '-';
    in.Accept(in.Peek());
    const auto oh = in.Fixed(2);
    if (!oh) return std::nullopt;
    int om = 0;
    // The minutes are optional, and so is the colon: +02, +0200 and +02:00 all give 120 minutes.
    if (in.Accept(':') || in.IsDigitNext()) {
      const auto m = in.Fixed(2);
      if (!m) return std::nullopt;
      om = *m;
    }
    // Limits the whole offset to 14 hours, so +14:00 is accepted and +14:30, at 870 minutes, is
    // refused.
    if (*oh > 14 || om > 59 || *oh * 60 + om > 14 * 60) return std::nullopt;
    offsetMinutes = (negative ? -1 : 1) * (*oh * 60 + om);
    kind = DateTimeKind::Local;
  }
  // Anything left over refuses the whole text instead of being ignored.
  if (!in.AtEnd()) return std::nullopt;
  // FromParts checks the ranges, so a well-formed but impossible date such as 2023-02-30 is
  // refused here.
  const auto parsed = DateTime::FromParts(*year, *month, *day, hour, minute, second, fraction,
                                          kind == DateTimeKind::Utc ? kind : DateTimeKind::Unspecified);
  if (!parsed) return std::nullopt;
  if (kind != DateTimeKind::Local) return parsed;
  // 12:00+02:00 becomes 10:00 UTC and then the device's local time. The moment is kept, but not
  // the offset written in the text.
  const DateTime utc = DateTime::FromTicks(
      parsed->Ticks() - offsetMinutes * TimeSpan::TicksPerMinute, DateTimeKind::Utc);
  return utc.ToLocalTime();
}

// ---- time spans ----

std::string Format::TimeSpanText(TimeSpan span) {
  std::string out = span.ticks < 0 ? "-" : "";
  // Built from the magnitude's parts; the most negative span has no positive twin.
  const std::uint64_t magnitude = span.ticks < 0 ? ~static_cast<std::uint64_t>(span.ticks) + 1
                                                 : static_cast<std::uint64_t>(span.ticks);
  const auto part = [&](std::int64_t unit) { return magnitude / static_cast<std::uint64_t>(unit); };
  const std::uint64_t days = part(TimeSpan::TicksPerDay);
  // Days appear only when there are any, with a point after them: one day, two hours, three
  // minutes and four seconds read 1.02:03:04.
  if (days > 0) out += std::to_string(days) + ".";
  out += Padded(static_cast<std::int64_t>(part(TimeSpan::TicksPerHour) % 24), 2) + ":" +
         Padded(static_cast<std::int64_t>(part(TimeSpan::TicksPerMinute) % 60), 2) + ":" +
         Padded(static_cast<std::int64_t>(part(TimeSpan::TicksPerSecond) % 60), 2);
  const std::uint64_t fraction = magnitude % static_cast<std::uint64_t>(TimeSpan::TicksPerSecond);
  // A fraction is written with all seven digits, so half a second reads .5000000.
  if (fraction > 0) out += "." + Padded(static_cast<std::int64_t>(fraction), 7);
  return out;
}

std::string Format::TimeSpanText(TimeSpan span, std::string_view pattern) {
  // The most negative span has no positive counterpart, so it is shown one tick shorter. The sign
  // is not written at all; a caller that needs it must add it.
  const std::int64_t ticks = span.ticks == std::numeric_limits<std::int64_t>::min()
                                 ? std::numeric_limits<std::int64_t>::max()
                                 : std::abs(span.ticks);
  const TimeSpan positive{ticks};
  return ExpandPattern(pattern, [&](char c, int n, std::string& out) {
    switch (c) {
      // Days may be padded to the full run length, while hours, minutes and seconds stop at two
      // digits.
      case 'd': out += Padded(positive.Days(), n); break;
      case 'h': out += Padded(positive.Hours(), std::min(n, 2)); break;
      case 'm': out += Padded(positive.Minutes(), std::min(n, 2)); break;
      case 's': out += Padded(positive.Seconds(), std::min(n, 2)); break;
      case 'f': out += FractionText(ticks % TimeSpan::TicksPerSecond, n, false); break;
      case 'F': out += FractionText(ticks % TimeSpan::TicksPerSecond, n, true); break;
      default: out.append(static_cast<size_t>(n), c); break;
    }
  });
}

std::optional<TimeSpan> Format::ParseTimeSpan(std::string_view text) {
  Reader in(Trim(text));
  const bool negative = in.Accept('-');
  // What this number means depends on what follows: "5" is five days, "1.02:03" begins with days
  // and "02:03" with hours.
  const auto first = in.Number(8);
  if (!first) return std::nullopt;
  std::int64_t days = 0;
  std::optional<std::int64_t> hours;
  if (in.AtEnd()) {
    days = *first;
  } else if (in.Accept('.')) {
    days = *first;
    hours = in.Number(2);
  } else {
    hours = first;
  }
  // A first number standing alone skips this block and is returned as days below.
  if (!in.AtEnd() || hours) {
    if (!hours || !in.Accept(':')) return std::nullopt;
    const auto minutes = in.Number(2);
    // Hours and minutes may have one digit but must stay within a day and an hour, so "1:5" is
    // accepted and "24:00" is refused.
    if (!minutes || *hours > 23 || *minutes > 59) return std::nullopt;
    std::int64_t seconds = 0, fraction = 0;
    if (in.Accept(':')) {
      const auto s = in.Number(2);
      if (!s || *s > 59) return std::nullopt;
      seconds = *s;
      if (in.Accept('.')) {
        const auto f = in.FractionTicks();
        if (!f) return std::nullopt;
        fraction = *f;
      }
    }
    if (!in.AtEnd()) return std::nullopt;
    const TimeSpan span{TimeSpan::FromParts(days, *hours, *minutes, seconds).ticks + fraction};
    // The minus applies to the whole span, days and time together: "-1.02:00" is 26 hours back.
    return negative ? -span : span;
  }
  const TimeSpan span = TimeSpan::FromDays(days);
  return negative ? -span : span;
}

}  // namespace engine
