/*
 * Converts date-times to round-trip text and back; a caller cannot tell from the returned value
 * that parsing failed, only from the log.
 */
#include "shell/date_time_helper_methods.h"

#include "engine/clock.h"
#include "shell/log_manager.h"

std::string DateTimeHelperMethods::ToSaveString(const engine::DateTime& dt) {
  return engine::Format::RoundTrip(dt);
}

engine::DateTime DateTimeHelperMethods::ParseSaveString(const std::string& s) {
  if (auto parsed = engine::Format::ParseRoundTrip(s)) return *parsed;
  LogManager::LogError("Error parsing " + s + " to a dateTime!");
  return engine::DateTime::UtcNow();
}
