#pragma once

#ifdef TRESMONTE_DEV_TOOLS

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/component.h"
#include "engine/routine.h"
#include "services/gameserver/contest_api.h"
#include "shell/game.h"

// A contest back end that needs no server, for trying the contest screens offline: a canned
// contest and award kept in the stored settings, each answer after a short pause. Nothing in the
// app installs it.
class ContestAPIDebug : public engine::Component, public IContestAPI {
public:
  static constexpr const char* ContestDataPlayerPrefsKey = "DEBUG_CONTEST_DATA";
  static constexpr const char* ContestAwardedWinPlayerPrefsKey = "DEBUG_CONTEST_AWARDED_WIN";
  static constexpr float AnswerDelaySeconds = 0.2f;

  // Set when the component is created.
  static inline ContestData CurrentContest{};
  static const std::array<ContestPrizeData, 10>& PrizeConfig();
  static ContestData GetDefaultContest();
  static void SetCurrentContest(Game game, std::int32_t handCount, std::int32_t familyType);
  static void SetContestWin(std::int32_t win);

  ContestAwardedPrizeData contestAwardedPrizeData{.rank = 1, .win = 1000, .score = 2, .contest = {}};

  void Awake() override;

  bool IsInitialised() const override { return initialised_; }
  void Initialise(std::function<void()> callback) override;
  void GetCurrentContest(std::function<void(std::optional<ContestData>)> callback) override;
  void SubmitScore(const ContestAddScoreRequest& request,
                   std::function<void(std::optional<ContestSubmitScoreResponse>)> callback) override;
  void CheckForContestAward(std::function<void(std::optional<ContestAwardedPrizeData>)> callback) override;
  void ClaimContestReward(const ContestAwardedPrizeData& prize,
                          std::function<void(std::optional<ContestAwardedPrizeData>)> callback) override;
  void GetScore(const std::string& contestId, std::function<void(std::int32_t)> callback) override;
  bool CanPlay() const override { return true; }
  bool IsAvailable() const override { return true; }

private:
  // The stored award, when one is set.
  std::optional<ContestAwardedPrizeData> StoredAward();
  void AnswerLater(std::function<void()> answer);
  engine::Routine Answer(std::function<void()> answer);

  bool initialised_ = false;
};

// The development form that would edit the canned contest; it removes itself when created.
class DebugContestEditorForm : public engine::Component {
public:
  void Awake() override { Destroy(); }
};

#endif
