#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lobby/game.h"
#include "poker/core/paytable.h"

// Leaderboard writes to the game server. No game-server client exists yet, so writes are kept
// in a list tests can read; the caller never waits for them.
class NakamaLeaderboardService {
public:
  struct RoyalFlushRecord {
    std::int64_t winCoins = 0;
    Game game = Game::SinglePlay;
    Paytable::FamilyType familyType = Paytable::JacksBetter;
  };

  static void SubmitRoyalFlush(std::int64_t winCoins, Game game, Paytable::FamilyType familyType);

  static const std::vector<RoyalFlushRecord>& SubmittedRoyalFlushes();
  static void ResetForTests();
};
