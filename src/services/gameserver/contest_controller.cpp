#include "services/gameserver/contest_controller.h"

namespace {

struct ContestState {
  std::shared_ptr<ContestSession> current;
  std::optional<ContestData> cachedContest;
};

ContestState& State() {
  static ContestState state;
  return state;
}

}  // namespace

bool ContestController::InContest() { return State().current != nullptr; }

bool ContestController::CanContestDeal() {
  const ContestSession* session = CurrentSession();
  return session && session->HandsRemaining() > 0 && !session->HasCashedOut();
}

ContestSession* ContestController::CurrentSession() { return State().current.get(); }

const std::optional<ContestData>& ContestController::CurrentContest() { return State().cachedContest; }

void ContestController::SetContestData(const ContestData& contest) {
  State().cachedContest = contest;
  OnContestDataChange().Raise(contest);
}

void ContestController::CashOut() {
  ContestSession* session = CurrentSession();
  if (!session || session->HasCashedOut()) {
    OnCashOut().Raise();
    return;
  }
  // Submitting the score ends the session; there is no contest service to send it to yet.
  session->CashOut();
  SetCurrentSession(nullptr);
}

void ContestController::SetCurrentSession(std::shared_ptr<ContestSession> session) {
  // Keeps the old session alive while listeners look at the change.
  const auto previous = std::exchange(State().current, std::move(session));
  OnCurrentSessionChange().Raise(CurrentSession());
}

engine::Event<>& ContestController::OnCashOut() {
  static engine::Event<> event;
  return event;
}

engine::Event<const ContestController::ContestData&>& ContestController::OnContestDataChange() {
  static engine::Event<const ContestData&> event;
  return event;
}

engine::Event<ContestSession*>& ContestController::OnCurrentSessionChange() {
  static engine::Event<ContestSession*> event;
  return event;
}

void ContestController::ResetForTests() {
  State() = ContestState{};
  OnCashOut().Clear();
  OnContestDataChange().Clear();
  OnCurrentSessionChange().Clear();
}
