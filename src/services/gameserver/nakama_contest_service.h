#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/event.h"
#include "engine/formats.h"
#include "services/gameserver/contest_api.h"
#include "shell/game.h"

// Contests over the game server: the current tournament, score submission and the player's
// prizes. The session and its state belong to the session service; this keeps none between
// calls.
class NakamaContestService : public IContestAPI {
public:
  static constexpr const char* CheckContestAwardRpcKey = "ombrisk_get_tournament_awarded_prizes";
  static constexpr const char* SubmitScoreRpcKey = "ombrisk_submit_tournament_score";
  static constexpr const char* ClaimContestPrizeRpcKey = "ombrisk_claim_tournament_prize";
  static constexpr const char* DebugAwardKey = "ombrisk_set_debug_award";
  static constexpr int ContestCategory = 5;

  NakamaContestService();

  bool IsInitialised() const override;
  // Runs the callback once the session service is ready. One sign-in handler per service,
  // however often it is called; it goes with the service.
  void Initialise(std::function<void()> callback) override;
  void GetCurrentContest(std::function<void(std::optional<ContestData>)> callback) override;
  void SubmitScore(const ContestAddScoreRequest& request,
                   std::function<void(std::optional<ContestSubmitScoreResponse>)> callback) override;
  void CheckForContestAward(std::function<void(std::optional<ContestAwardedPrizeData>)> callback) override;
  void ClaimContestReward(const ContestAwardedPrizeData& prize,
                          std::function<void(std::optional<ContestAwardedPrizeData>)> callback) override;
  void GetScore(const std::string& contestId, std::function<void(std::int32_t)> callback) override;
  bool CanPlay() const override;
  bool IsAvailable() const override;

  // The submission payload: score, id, username, metadata (displayName, avatarData).
  static std::string SubmitPayload(const ContestAddScoreRequest& request);
  // Tournament metadata comes from the server: a record that cannot be a playable contest is
  // refused with the reason, none otherwise.
  static std::optional<std::string> WhyUnplayable(const ContestData& contest);
  // Whether the game catalog, which the games above keep, has a game; connected at start.
  // Without it no contest game is known.
  using GameCatalogCheck = std::function<bool(Game)>;
  static void ConnectGameCatalog(GameCatalogCheck hasGame);
  static void ResetForTests() { ConnectGameCatalog({}); }

private:
  static GameCatalogCheck& Catalog();

  engine::TimeSpan contestLength_;
  engine::Subscription loginState_;
};
