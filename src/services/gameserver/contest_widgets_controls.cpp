#include "services/gameserver/contest_widgets_controls.h"

#include "services/gameserver/contest_controller.h"
#include "services/gameserver/contest_entries.h"
#include "services/gameserver/contest_session.h"

namespace {

std::unique_ptr<ContestControls>& Installed() {
  static std::unique_ptr<ContestControls> controls;
  return controls;
}

}  // namespace

std::int64_t ContestControls::GetPrizeForPosition(std::int32_t rank) const {
  // Rows start at rank 1: a rank of 0 or below has no prize, not the first row's.
  const auto& contest = ContestController::CurrentContest();
  if (rank < 1 || !contest) return 0;
  for (const ContestPrizeData& row : contest->prizes)
    if (row.limit >= rank) return row.coins;
  return 0;
}

bool ContestControls::HasStoredSession() const {
  if (ContestController::CurrentSession()) return true;
  const auto& contest = ContestController::CurrentContest();
  return contest && ContestSession::Load("contest_session", *contest) != nullptr;
}

ContestControls& ContestControls::Current() {
  auto& controls = Installed();
  if (!controls) controls = std::make_unique<OfflineContestControls>();
  return *controls;
}

void ContestControls::Set(std::unique_ptr<ContestControls> controls) { Installed() = std::move(controls); }

void ContestControls::ResetForTests() { Installed().reset(); }

bool OfflineContestControls::HasContestEntries() const {
  if (HasStoredSession()) return true;
  const auto entries = ContestEntries::GetCurrent();
  return entries && entries->NumEntries > 0;
}

void OfflineContestControls::GetCurrentScore(ScoreCallback callback) {
  if (callback) callback(0);
}

void OfflineContestControls::ClaimReward(ClaimCallback callback) {
  if (callback) callback(std::nullopt);
}
