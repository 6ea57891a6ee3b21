#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "shell/game.h"

namespace VL {

// The stored form of one hand's next-hand multiplier queues: lines separated by "/", a line's
// values by ".", an empty line written as "1".
class VLMultiplierPersistence {
public:
  using Lines = std::vector<std::vector<std::int32_t>>;

  static std::string GetSaveKey(Game game, int family, int numHands, int denomination, int queueIndex);
  static void PersistMultipliers(Game game, int familyType, int numHands, int denomination, int queueIndex,
                                 const Lines& lines);
  // The stored lines, or none when the key is absent or its text is not a queue. A line "1"
  // reads as empty: it is how an empty line is written, and a dequeue gives 1 from either.
  static std::optional<Lines> LoadMultipliers(Game game, int familyType, int numHands, int denomination,
                                              int queueIndex);

  static std::string Format(const Lines& lines);
  static std::optional<Lines> Parse(const std::string& text);
};

}  // namespace VL
