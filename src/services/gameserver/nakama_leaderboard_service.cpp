#include "services/gameserver/nakama_leaderboard_service.h"

namespace {

std::vector<NakamaLeaderboardService::RoyalFlushRecord>& Submitted() {
  static std::vector<NakamaLeaderboardService::RoyalFlushRecord> records;
  return records;
}

}  // namespace

void NakamaLeaderboardService::SubmitRoyalFlush(std::int64_t winCoins, Game game,
                                                Paytable::FamilyType familyType) {
  Submitted().push_back({winCoins, game, familyType});
}

const std::vector<NakamaLeaderboardService::RoyalFlushRecord>&
NakamaLeaderboardService::SubmittedRoyalFlushes() {
  return Submitted();
}

void NakamaLeaderboardService::ResetForTests() { Submitted().clear(); }
