#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/routine.h"
#include "services/gameserver/contest_api.h"
#include "services/gameserver/contest_session.h"

// The app's one point of contact for contests: owns the contest back end, keeps the current
// contest in memory and in the stored settings, starts, resumes, pauses and cashes out play
// sessions, and hands an awarded prize to the reward dialog and the coin balance. The state is
// static (one per process); the component, placed once in the lobby scene, binds it to the app's
// events while enabled and keeps a running session for the next start when destroyed.
// Main thread only.
class ContestController : public engine::Component {
public:
  using ContestData = ::ContestData;
  using SubmitCallback = std::function<void(std::optional<ContestSubmitScoreResponse>)>;
  using ClaimCallback = std::function<void(std::optional<ContestAwardedPrizeData>)>;

  static constexpr const char* ContestDataKey = "contest_data";
  static constexpr const char* SessionKey = "contest_session";
  static constexpr float timeoutTime = 5.0f;

  // How the controller reaches the contest dialogs, which live above it. Each hook may be empty.
  struct Dialogs {
    // Shows the result of a successful cash-out; calls shown once the dialog has it.
    std::function<void(const ContestSubmitScoreResponse&, std::function<void()> shown)> showResult;
    // Offers the awarded prize.
    std::function<void()> showReward;
    std::function<bool()> isRewardOpen;
    // The contest's game has loaded: the contest dialog is no longer needed.
    std::function<void()> closeContestDialog;
  };
  static void SetDialogs(Dialogs dialogs);
  // What the controller needs of the games and the daily bonus, which live above it too.
  struct Hooks {
    // Loads the contest's game on the contest's pay table and closes the game menu, then calls
    // loaded; nothing (and loaded never runs) when the catalog has no such game.
    std::function<void(const ContestData&, std::function<void()> loaded)> loadGame;
    // Subscribes to the end of the daily bonus's dialogs.
    std::function<engine::Subscription(std::function<void()>)> onDailyBonusComplete;
  };
  static void SetHooks(Hooks hooks);

  // Contests are switched on for this build and player; false until the first remote
  // configuration seen by the enabled component.
  static bool ContestEnabled();
  static bool IsInitialised();
  static bool IsDebugContestApi() { return false; }
  static const std::optional<ContestData>& CurrentContest();
  static ContestSession* CurrentSession();
  static ContestSession* StoredSession();
  static const std::optional<ContestAwardedPrizeData>& AwardedPrizeData();
  static bool InContest();
  // A session is current, has hands remaining and has not cashed out.
  static bool CanContestDeal();

  // Resumes the stored session while its contest runs, else starts a new one when the contest is
  // open and an entry can be taken.
  static void StartContestSession();
  static void PauseSession();
  // Submits and ends the current session; with nothing to submit only announces the cash-out.
  static void CashOut();
  // A cash-out's submission is on its way; another cash-out waits for its answer.
  static bool IsSubmitting();
  static void SubmitScore(const std::shared_ptr<ContestSession>& session, SubmitCallback callback);
  static bool HasContestEntries();
  static bool CanStartContest(const std::optional<ContestData>& contest);
  static bool CanPlay();
  static void GetCurrentScore(std::function<void(std::int32_t)> callback);
  // What a rank is shown to win; it pays nothing.
  static std::int64_t GetPrizeForPosition(std::int32_t rank);
  static void ClaimReward(ClaimCallback callback);
  static void TryOpenRewardDialog();
  static void CheckForContestWin();
  // Waits frame by frame for contest data, then hands it over.
  static engine::Routine WaitForContestDataThen(std::function<void(const ContestData&)> callback);
  static bool HasReachedTimeoutPeriod();
  // Creates the game-server back end; must run before the component first wakes.
  static void ReInitialise();
  // The same with another back end (tests, development).
  static void ReInitialise(std::unique_ptr<IContestAPI> api);
  static void UpdateContestData(std::function<void(const ContestData&)> callback);
  static void LoadContestGame(const ContestData& contest);
  static void LoadContestMenu() {}
  static void SetDebugContest(bool) {}

  // Caches the data and announces it (tests and the leaderboard's own tests).
  static void SetContestData(const ContestData& contest);
  // Makes a session current (null ends it) and announces the change (tests of the screens).
  static void SetCurrentSession(std::shared_ptr<ContestSession> session);

  static engine::Event<>& OnCashOut();
  // A cash-out's submission failed: the session stays current, so a new cash-out submits again.
  static engine::Event<>& OnCashOutFailed();
  static engine::Event<const ContestData&>& OnContestDataChange();
  static engine::Event<ContestSession*>& OnCurrentSessionChange();
  static engine::Event<bool>& OnCanPlayChange();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  static void ResetForTests();

private:
  static void OnContestInit();
  static void OnContestAvailable(bool available);
  static void DetermineEnabledState();
  static void SaveStoredSession(ContestSession* session);
  static void SaveStoredSession();

  std::vector<engine::Subscription> bindings_;
};
