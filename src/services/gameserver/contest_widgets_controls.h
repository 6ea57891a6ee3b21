#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "engine/event.h"
#include "services/gameserver/contest_data.h"

// What the contest widgets and dialogs ask of the contest controller beyond its current contest
// and session: whether the player can play, the entries, starting and pausing, the score, the
// prizes and the awarded prize. The screens call only this, so the controller's side can be
// replaced as a whole. Main thread only.
class ContestControls {
public:
  using ScoreCallback = std::function<void(std::int64_t)>;
  using ClaimCallback = std::function<void(std::optional<ContestAwardedPrizeData>)>;

  virtual ~ContestControls() = default;

  virtual bool CanPlay() const = 0;
  // A session is current, or one of the current contest is stored to resume.
  virtual bool HasStoredSession() const;
  // A stored session exists or entries are left.
  virtual bool HasContestEntries() const = 0;
  virtual bool ContestEnabled() const = 0;
  // The contest API is ready.
  virtual bool IsInitialised() const = 0;
  // More than 5 s of real time since the controller started.
  virtual bool HasReachedTimeoutPeriod() const = 0;
  virtual void StartContestSession() = 0;
  virtual void PauseSession() = 0;
  // The callback runs on the main thread; 0 when there is no score.
  virtual void GetCurrentScore(ScoreCallback callback) = 0;
  // The contest controller's prize for the rank: shown, never paid.
  virtual std::int64_t GetPrizeForPosition(std::int32_t rank) const;
  virtual const std::optional<ContestAwardedPrizeData>& AwardedPrizeData() const = 0;
  // Pays the win (from the claim's answer) and forgets the award before calling back; none on
  // a failed claim or without an award.
  virtual void ClaimReward(ClaimCallback callback) = 0;

  // Raised with the new CanPlay.
  engine::Event<bool> OnCanPlayChange;
  // Raised when a cash-out's score submission came back without an answer; the session stays.
  engine::Event<> OnScoreSubmissionFailed;

  // The installed controls; the contest controller's until a test sets others.
  static ContestControls& Current();
  static void Set(std::unique_ptr<ContestControls> controls);
  static void ResetForTests();
};

// The contest controller's own answers and events.
class ControllerContestControls : public ContestControls {
public:
  ControllerContestControls();

  bool CanPlay() const override;
  bool HasContestEntries() const override;
  bool ContestEnabled() const override;
  bool IsInitialised() const override;
  bool HasReachedTimeoutPeriod() const override;
  void StartContestSession() override;
  void PauseSession() override;
  void GetCurrentScore(ScoreCallback callback) override;
  const std::optional<ContestAwardedPrizeData>& AwardedPrizeData() const override;
  void ClaimReward(ClaimCallback callback) override;

private:
  engine::Subscription canPlayChange_;
  engine::Subscription cashOutFailed_;
};
