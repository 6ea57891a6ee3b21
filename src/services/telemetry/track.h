#pragma once

#include <cstdint>
#include <string>

// The direct game-start event of the social network and the player's stored cohort.
class Track {
public:
  static constexpr const char* UserCohortKey = "user_cohort";

  // Sent straight to the social network's library when it is initialised, at every level and
  // never queued; nothing happens before it is initialised.
  static void LogStartGameEvent(std::int32_t level, const std::string& gameType, const std::string& game);
  static void SetUserCohort();
  // The stored cohort; 1 is written first when none is stored.
  static int GetUserCohort();
};
