#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The "--flag N" pairs of the autoplay modes.
struct AutoplayFlags {
  // Each given count flag with its value (1 or more).
  std::map<std::string, std::int64_t> counts;
  std::uint64_t seed = 0;

  std::int64_t CountOr(const std::string& flag, std::int64_t fallback) const {
    const auto it = counts.find(flag);
    return it == counts.end() ? fallback : it->second;
  }
};

// Reads args from first on: each of countFlags wants a whole number of 1 or more, --seed one of
// 0 or more. Anything else is refused: printed, nullopt.
std::optional<AutoplayFlags> ParseAutoplayFlags(const std::vector<std::string>& args, std::size_t first,
                                                const std::vector<std::string>& countFlags);
