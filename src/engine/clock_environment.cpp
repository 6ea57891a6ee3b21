/*
 * Reads the clock's start moment and zone offset from environment variables and installs them. The
 * text parsers accept one exact layout each: they check length and separators first, then digits,
 * then ranges. ApplyClockEnvironment parses both values before it changes the clock, so a bad one
 * leaves the settings as they were.
 */
#include "engine/clock_environment.h"

#include <cstdlib>

#include "engine/clock.h"
#include "engine/parse_number.h"

namespace engine {
namespace {

// The digits of text[at, at + length) as a number; -1 when any is not a digit.
int Field(const std::string& text, std::size_t at, std::size_t length) {
  // Checking each character first refuses signs and spaces. The callers have already checked the
  // text's length, so the indexes are in range.
  for (std::size_t i = at; i < at + length; ++i)
    if (text[i] < '0' || text[i] > '9') return -1;
  return ParseNumber<int>(text.substr(at, length)).value_or(-1);
}

// "+HH:MM" or "-HH:MM" from -12:00 to +14:00, the offsets zones use.
std::optional<std::chrono::seconds> ParseUtcOffset(const std::string& text) {
  if (text.size() != 6 || (text[0] != '+' && text[0] != '-') || text[3] != ':') return std::nullopt;
  const int hours = Field(text, 1, 2), minutes = Field(text, 4, 2);
  if (hours < 0 || minutes < 0 || minutes > 59) return std::nullopt;
  const std::chrono::seconds size = std::chrono::hours{hours} + std::chrono::minutes{minutes};
  // The sign applies to hours and minutes together: -05:30 is minus 330 minutes, not minus 300
  // plus 30.
  const std::chrono::seconds offset = text[0] == '-' ? -size : size;
  // The limit is on the total, so +14:00 passes and +14:01 does not.
  if (offset < -std::chrono::hours{12} || offset > std::chrono::hours{14}) return std::nullopt;
  return offset;
}

}  // namespace

std::optional<std::chrono::system_clock::time_point> ParseUtcMoment(const std::string& text) {
  if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
      text[16] != ':' || text[19] != 'Z')
    return std::nullopt;
  const int year = Field(text, 0, 4), month = Field(text, 5, 2), day = Field(text, 8, 2);
  const int hour = Field(text, 11, 2), minute = Field(text, 14, 2), second = Field(text, 17, 2);
  const std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
  // date.ok() refuses days the month lacks, such as 30 February. Second 60 is refused too, so a
  // leap second cannot be given.
  if (year < 0 || month < 0 || day < 0 || !date.ok() || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
      second < 0 || second > 59)
    return std::nullopt;
  return std::chrono::sys_days{date} + std::chrono::hours{hour} + std::chrono::minutes{minute} +
         std::chrono::seconds{second};
}

bool ApplyClockEnvironment(std::string& error) {
  const char* start = std::getenv("TRESMONTE_CLOCK");
  const char* zone = std::getenv("TRESMONTE_UTC_OFFSET");
  std::optional<Clock::TimePoint> moment;
  // An empty variable counts as unset. The assignment inside the condition keeps the parsed moment
  // for use below.
  if (start && *start && !(moment = ParseUtcMoment(start))) {
    error = std::string("TRESMONTE_CLOCK wants a UTC moment like 2026-03-04T15:00:00Z, not '") + start + "'";
    return false;
  }
  std::optional<std::chrono::seconds> offset;
  if (zone && *zone && !(offset = ParseUtcOffset(zone))) {
    error = std::string("TRESMONTE_UTC_OFFSET wants an offset from -12:00 to +14:00 like +05:30, not '") + zone + "'";
    return false;
  }
  if (moment) Clock::StartAt(*moment);
  if (offset) Clock::SetLocalOffset(*offset);
  // Must follow the two setters, as it stores the settings in force at this point; a later
  // Clock::Reset then returns to them.
  Clock::KeepAsDefault();
  return true;
}

}  // namespace engine
