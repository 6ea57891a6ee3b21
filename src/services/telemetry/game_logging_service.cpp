/*
 * Gathers rounds in one process-wide batch and sends their sums as a single analytics event.
 * LogGame sends the batch before adding a round of another kind, and again once it reaches
 * kBatchSize, so a batch never mixes kinds. A partial batch stays until a different round or a
 * direct call to MergeLogsAndDispatch sends it.
 */
#include "services/telemetry/game_logging_service.h"

#include "services/telemetry/velkrin.h"

namespace {

std::vector<GameLoggingService::GameLogData>& Batch() {
  static std::vector<GameLoggingService::GameLogData> batch;
  return batch;
}

// Bet and win are left out because they may differ within a batch and are summed.
bool SameKind(const GameLoggingService::GameLogData& a, const GameLoggingService::GameLogData& b) {
  return a.game == b.game && a.family == b.family && a.contest == b.contest &&
         a.denom == b.denom && a.numHands == b.numHands;
}

}  // namespace

void GameLoggingService::LogGame(const std::string& game, const std::string& family,
                                 std::int32_t numHands, std::int32_t bet, std::int32_t win,
                                 std::int32_t denom, bool contest, std::int64_t /*betCoins*/,
                                 std::int64_t /*winCoins*/) {
  const GameLogData record{game, family, numHands, bet, win, denom, contest};
  // Comparing with the last record is enough, as the batch holds a single kind.
  if (!Batch().empty() && !SameKind(Batch().back(), record)) MergeLogsAndDispatch();
  Batch().push_back(record);
  if (Batch().size() >= kBatchSize) MergeLogsAndDispatch();
}

void GameLoggingService::MergeLogsAndDispatch() {
  auto& batch = Batch();
  if (batch.empty()) return;
  // 64-bit sums: twenty rounds of large bets at a large denomination pass 32 bits.
  std::int64_t totalBet = 0;
  std::int64_t totalWin = 0;
  std::int64_t coinsBet = 0;
  std::int64_t coinsWon = 0;
  for (const GameLogData& record : batch) {
    totalBet += record.bet;
    totalWin += record.win;
    // Widened before the multiplication: a bet of 5000 at denomination 1000000 gives 5000000000,
    // past 32 bits although both factors fit.
    coinsBet += static_cast<std::int64_t>(record.bet) * record.denom;
    coinsWon += static_cast<std::int64_t>(record.win) * record.denom;
  }
  // The reference points into the batch, so the event must go out before clear().
  const GameLogData& last = batch.back();
  Velkrin::LogGame(last.game, last.family, last.numHands, totalBet, totalWin, last.denom,
                   last.contest, static_cast<int>(batch.size()), coinsBet, coinsWon);
  batch.clear();
}

const std::vector<GameLoggingService::GameLogData>& GameLoggingService::CurrentBatch() {
  return Batch();
}

void GameLoggingService::ResetForTests() { Batch().clear(); }
