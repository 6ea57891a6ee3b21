#pragma once

#include <cstdint>
#include <string>

#include "services/web/api_response.h"

// The player's record as the web service returns it.
struct UserDetailsResponse : SuccessValidationResponse {
  int kwid = 0;
  std::string formattedName;
  std::string avatarURL;
  std::int64_t credits = 0;
  int xp = 0;
  int level = 0;
  int forceLogout = 0;
  bool payer = false;
  std::int64_t handsWon = 0;
  std::int64_t biggestWin = 0;
  std::int64_t handsPlayed = 0;
  std::int64_t royalFlush = 0;
  int vip = 0;
  int suspend = 0;

  bool ForceLogout() const { return forceLogout == 1; }
};
