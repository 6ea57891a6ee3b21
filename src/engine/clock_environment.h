#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace engine {

// "YYYY-MM-DDTHH:MM:SSZ", a UTC moment; none when the text is not one.
std::optional<std::chrono::system_clock::time_point> ParseUtcMoment(const std::string& text);

// Sets the game's clock from the environment and keeps it as the clock's default:
// TRESMONTE_CLOCK, a UTC moment the clock starts at and runs on from in real time, and
// TRESMONTE_UTC_OFFSET, the local zone's fixed offset ("+HH:MM" or "-HH:MM", -12:00 to +14:00).
// Unset, the system clock and zone serve. False, with what was wrong in error, for a bad value.
bool ApplyClockEnvironment(std::string& error);

}  // namespace engine
