#pragma once

#include <cstdint>
#include <optional>
#include <string>

// One row of the level table.
struct XPLevelData {
  XPLevelData(int levelNumber, std::int64_t minXp) : levelNumber(levelNumber), minXp(minXp) {}
  XPLevelData(int levelNumber, std::int64_t minXp, std::string name)
      : levelNumber(levelNumber), minXp(minXp), levelName(std::move(name)) {}

  int levelNumber;
  // Total XP at which the level starts.
  std::int64_t minXp;
  std::optional<std::string> levelName;
  std::optional<std::string> levelUpType;
  // Coins paid on reaching the level.
  std::int64_t coinPayout = 0;

  bool operator==(const XPLevelData&) const = default;
};
