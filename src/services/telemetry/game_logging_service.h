#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Poker rounds are frequent, so they go to analytics merged: one game event per batch of like
// rounds (same game, family, hand count, denomination and contest flag), at most 20 a batch.
// The batch lives for the run and is never saved. Main thread only.
class GameLoggingService {
public:
  struct GameLogData {
    std::string game;
    std::string family;
    std::int32_t numHands = 0;
    std::int32_t bet = 0;
    std::int32_t win = 0;
    std::int32_t denom = 0;
    bool contest = false;
  };

  static constexpr std::size_t kBatchSize = 20;

  // The coin amounts are not part of a record; callers pass 0.
  static void LogGame(const std::string& game, const std::string& family, std::int32_t numHands,
                      std::int32_t bet, std::int32_t win, std::int32_t denom, bool contest,
                      std::int64_t betCoins = 0, std::int64_t winCoins = 0);
  // Sends the batch as one game event when it holds any record, and empties it.
  static void MergeLogsAndDispatch();

  static const std::vector<GameLogData>& CurrentBatch();
  static void ResetForTests();
};
