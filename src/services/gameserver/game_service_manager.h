#pragma once

#include <cstdint>
#include <string>

// The legacy game-service client; its leaderboard writes are intentionally empty.
class GameServiceManager {
public:
  static void UpdatePlayerLevelLeaderboard(std::int32_t /*level*/) {}
  static void UpdateRoyalFlushLeaderboard(std::int64_t /*amount*/, const std::string& /*gameType*/,
                                          const std::string& /*familyType*/) {}
};
