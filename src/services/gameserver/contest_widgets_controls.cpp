/*
 * Gives the contest screens one replaceable object to ask. Current() hands out the installed
 * controls and creates the controller-backed ones when there are none; those forward each call to
 * ContestController and re-raise two of its events as their own.
 */
#include "services/gameserver/contest_widgets_controls.h"

#include "services/gameserver/contest_controller.h"
#include "services/gameserver/contest_session.h"

namespace {

// Starts out null. Being a function-local static, it is constructed on first use, whatever the
// order of static initialisation.
std::unique_ptr<ContestControls>& Installed() {
  static std::unique_ptr<ContestControls> controls;
  return controls;
}

}  // namespace

std::int64_t ContestControls::GetPrizeForPosition(std::int32_t rank) const {
  return ContestController::GetPrizeForPosition(rank);
}

// A session in memory answers at once. Otherwise the stored record is really loaded, not just
// looked up by key, so one of another contest or an unreadable one counts as none.
bool ContestControls::HasStoredSession() const {
  if (ContestController::CurrentSession()) return true;
  const auto& contest = ContestController::CurrentContest();
  return contest && ContestSession::Load(ContestController::SessionKey, *contest) != nullptr;
}

ContestControls& ContestControls::Current() {
  auto& controls = Installed();
  if (!controls) controls = std::make_unique<ControllerContestControls>();
  return *controls;
}

// Destroys the previous controls, so a reference obtained earlier from Current() dangles. Setting
// null makes the next Current() create the default again.
void ContestControls::Set(std::unique_ptr<ContestControls> controls) { Installed() = std::move(controls); }

void ContestControls::ResetForTests() { Installed().reset(); }

// Both handlers capture this, so the subscriptions are members and belong to the same object.
ControllerContestControls::ControllerContestControls()
    : canPlayChange_(ContestController::OnCanPlayChange().Subscribe([this](bool canPlay) { OnCanPlayChange.Raise(canPlay); })),
      cashOutFailed_(ContestController::OnCashOutFailed().Subscribe([this] { OnScoreSubmissionFailed.Raise(); })) {}

bool ControllerContestControls::CanPlay() const { return ContestController::CanPlay(); }
bool ControllerContestControls::HasContestEntries() const { return ContestController::HasContestEntries(); }
bool ControllerContestControls::ContestEnabled() const { return ContestController::ContestEnabled(); }
bool ControllerContestControls::IsInitialised() const { return ContestController::IsInitialised(); }
bool ControllerContestControls::HasReachedTimeoutPeriod() const { return ContestController::HasReachedTimeoutPeriod(); }
void ControllerContestControls::StartContestSession() { ContestController::StartContestSession(); }
void ControllerContestControls::PauseSession() { ContestController::PauseSession(); }

void ControllerContestControls::GetCurrentScore(ScoreCallback callback) {
  // The wrapper widens the 32-bit score to the callback's 64 bits and skips an empty callback,
  // which would throw if called.
  ContestController::GetCurrentScore([callback = std::move(callback)](std::int32_t score) {
    if (callback) callback(score);
  });
}

const std::optional<ContestAwardedPrizeData>& ControllerContestControls::AwardedPrizeData() const {
  return ContestController::AwardedPrizeData();
}

void ControllerContestControls::ClaimReward(ClaimCallback callback) { ContestController::ClaimReward(std::move(callback)); }
