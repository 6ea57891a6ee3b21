#pragma once

// The player's A/B cohort.
class Track {
public:
  static constexpr const char* UserCohortKey = "user_cohort";
  // The stored cohort; 1 is written first when none is stored.
  static int GetUserCohort();
};
