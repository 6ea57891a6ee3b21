/*
 * Holds the parts of the leaderboard service that do not depend on a metadata type, which the
 * templates in the header call. It maps a board to its server id, writes a record, reads a
 * record's time, and builds the royal flush submission that then goes through the generic
 * SubmitScore.
 */
#include "services/gameserver/nakama_leaderboard_service.h"

#include "engine/clock.h"
#include "services/gameserver/contest_controller.h"
#include "services/web/federated_user_system.h"

std::optional<std::string> NakamaLeaderboardService::GetLeaderboardKey(Data::Leaderboards leaderboard) {
  switch (leaderboard) {
    case Data::Leaderboards::RoyalFlush:
      return RoyalFlushBoard;
    // The contest's board has the contest's own id, so it can be named only while contest data is
    // cached.
    case Data::Leaderboards::CurrentContest: {
      const auto contest = ContestController::CurrentContest();
      if (!contest) return std::nullopt;
      return contest->id;
    }
    case Data::Leaderboards::ContestPastWinners:
      return PastWinnersBoard;
  }
  // Reached by a number cast to the enum that matches no case, such as 3.
  throw std::out_of_range("leaderboard " + std::to_string(static_cast<int>(leaderboard)));
}

std::string NakamaLeaderboardService::DisplayName() { return FederatedUserSystem::GetDisplayName(); }

engine::Task<nlohmann::json> NakamaLeaderboardService::WriteRecord(const NakamaSession& session, const std::string& id,
                                                                   std::int64_t score, std::int64_t subscore,
                                                                   const std::optional<nlohmann::json>& metadata) {
  // Absent metadata goes out as empty text, not as the JSON text "null".
  return NakamaService::Client()->WriteLeaderboardRecord(session, id, score, subscore,
                                                         metadata ? metadata->dump() : std::string{});
}

engine::DateTime NakamaLeaderboardService::UpdateTimeOf(const nlohmann::json& record) {
  const auto parsed = engine::Format::ParseRoundTrip(record.at("update_time").get<std::string>());
  // Throwing here, like a missing update_time above, fails the page being read.
  if (!parsed) throw std::invalid_argument("the record's update time is not an RFC 3339 time");
  return parsed->ToLocalTime();
}

engine::Task<bool> NakamaLeaderboardService::SubmitRoyalFlush(std::int64_t score, Game game,
                                                              PokerGameType::Type familyType) {
  // Taken before the request starts, so waiting for a session does not move the time of the win.
  const engine::DateTime wonAt = engine::DateTime::UtcNow();
  auto metadata = GetLeaderboardUserData<RoyalFlushLeaderboardUserData>();
  // The amount is kept as display text, 4000 as "$4,000.00", because the score field is taken up
  // by the time.
  metadata.royalFlushScore = engine::Format::Currency(score);
  metadata.familyType = familyType;
  metadata.game = game;
  return SubmitScore<RoyalFlushLeaderboardUserData>({Data::Leaderboards::RoyalFlush, wonAt.Ticks(), 1, metadata});
}
