#pragma once

#include <memory>

#include "engine/event.h"
#include "services/gameserver/contest_session.h"

// The contest play of this run. No contest service is connected yet, so no session is ever
// current unless one is begun explicitly; every poker screen then plays outside a contest.
// Main thread only.
class ContestController {
public:
  using ContestData = ::ContestData;

  static bool InContest();
  // A session is current, has hands remaining and has not cashed out.
  static bool CanContestDeal();
  static ContestSession* CurrentSession();
  // Submits the current session's score when it has not cashed out; otherwise announces the
  // cash-out.
  static void CashOut();
  // Intentionally empty: the contest menu belongs to the contest screens.
  static void LoadContestMenu() {}

  // Makes a session current (null ends it) and announces the change.
  static void SetCurrentSession(std::shared_ptr<ContestSession> session);

  static engine::Event<>& OnCashOut();
  static engine::Event<const ContestData&>& OnContestDataChange();
  static engine::Event<ContestSession*>& OnCurrentSessionChange();

  static void ResetForTests();
};
