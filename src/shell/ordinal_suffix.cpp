/*
 * Picks the English suffix from the last two digits, then the last one: 112 ends in 12 and takes
 * "th", while 22 takes "nd".
 */
#include "shell/ordinal_suffix.h"

#include "engine/formats.h"

std::string OrdinalSuffix::Get(std::int32_t num) {
  if (num < 1) return "";
  const int lastTwo = num % 100;
  if (lastTwo >= 11 && lastTwo <= 13) return "th";
  switch (num % 10) {
    case 1: return "st";
    case 2: return "nd";
    case 3: return "rd";
    default: return "th";
  }
}

std::string OrdinalSuffix::GetAppended(std::int32_t num) {
  return engine::Format::Number(num) + Get(num);
}
