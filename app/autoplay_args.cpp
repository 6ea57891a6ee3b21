/*
 * Walks the arguments two at a time, a flag and its value, and stops with a message at the first
 * pair it cannot take, so a caller gets a complete set of flags or none.
 */
#include "autoplay_args.h"

#include "engine/parse_number.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string_view>

std::optional<AutoplayFlags> ParseAutoplayFlags(const std::vector<std::string>& args, std::size_t first,
                                                const std::vector<std::string>& countFlags) {
  AutoplayFlags flags;
  // With first = 1 the flags sit at 1, 3, 5 and their values at 2, 4, 6. Nothing from first on is
  // valid too: counts stays empty and the seed 0.
  for (std::size_t i = first; i < args.size(); i += 2) {
    const std::string& flag = args[i];
    if (i + 1 >= args.size()) {
      std::fprintf(stderr, "tresmonte: %s needs a value\n", flag.c_str());
      return std::nullopt;
    }
    const std::string& text = args[i + 1];
    if (flag == "--seed") {
      const auto seed = engine::ParseNumber<std::uint64_t>(text);
      if (!seed) {
        std::fprintf(stderr, "tresmonte: --seed wants a whole number of 0 or more, not '%s'\n", text.c_str());
        return std::nullopt;
      }
      flags.seed = *seed;
      continue;
    }
    if (std::find(countFlags.begin(), countFlags.end(), flag) == countFlags.end()) {
      std::fprintf(stderr, "tresmonte: unknown autoplay argument '%s'\n", flag.c_str());
      return std::nullopt;
    }
    const auto value = engine::ParseNumber<std::int64_t>(text);
    if (!value || *value < 1) {
      std::fprintf(stderr, "tresmonte: %s wants a whole number of 1 or more, not '%s'\n", flag.c_str(), text.c_str());
      return std::nullopt;
    }
    // A flag given twice keeps its last value.
    flags.counts[flag] = *value;
  }
  return flags;
}
