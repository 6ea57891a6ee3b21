/*
 * Runs one delayed ping while the dialog is covered, and turns the outcome into which canvas
 * groups show and one bool for the caller. Both BeginTest overloads end in the longer one, which
 * covers the dialog, replaces the run marker and starts Test on the owner. Test waits, pings and
 * checks its marker before it changes any group.
 */
#include "services/gameserver/contest_dialogs_connection.h"

#include "engine/canvas_group.h"
#include "engine/component.h"
#include "services/web/api_endpoints.h"
#include "services/web/server_ping.h"

void ContestDialogConnectionHandler::ShowGroup(engine::CanvasGroup* group, bool show) {
  if (!group) return;
  group->blocksRaycasts = show;
  group->interactable = show;
  group->alpha = show ? 1.0f : 0.0f;
}

void ContestDialogConnectionHandler::BeginTest(engine::Component* owner, std::function<void(bool)> callback) {
  BeginTest(owner, std::move(callback), APIEndpoints::ConnectionTest_TournamentDialog());
}

void ContestDialogConnectionHandler::BeginTest(engine::Component* owner, std::function<void(bool)> callback,
                                               std::string endpoint) {
  // A routine needs a live, active owner to run on, so without one the test passes at once and the
  // groups stay untouched.
  if (!owner || owner->IsDestroyed() || !owner->IsActiveAndEnabled()) {
    if (callback) callback(true);
    return;
  }
  refMono = owner;
  ShowGroup(blockerGroup, true);
  ShowGroup(handlerGroup, true);
  // A test begun earlier gives way to this one.
  run_ = std::make_shared<int>(*run_ + 1);
  pingRoutine.Stop();
  pingRoutine = owner->StartRoutine(Test(owner->Handle(), std::move(callback), std::move(endpoint), run_));
}

engine::Routine ContestDialogConnectionHandler::Test(engine::Weak<engine::Component> owner,
                                                     std::function<void(bool)> callback, std::string endpoint,
                                                     std::shared_ptr<int> run) {
  // The threshold is in milliseconds: 250 would wait 0.25 seconds.
  co_await engine::RealSeconds(static_cast<double>(ServerPing::LatencyThreshold()) / 1000.0);
  if (!owner.Get()) {
    if (callback) callback(true);
    co_return;
  }
  bool answered = false;
  bool failed = false;
  // A failure sets both flags, so neither being set means no verdict came.
  co_await ServerPing::PingServer([&] { answered = true; }, [&] { answered = failed = true; },
                                  std::move(endpoint), 1);
  // Compares pointers, not the numbers behind them. A run replaced by a newer test ends here
  // without calling its callback.
  if (run != run_ || !answered) co_return;
  ShowGroup(testingGroup, false);
  // Cleared before the callback, which may begin another test whose new handle a later clear would
  // wipe.
  pingRoutine = {};
  if (failed) {
    // The blocker and handler stay over the dialog.
    ShowGroup(failedGroup, true);
    if (callback) callback(false);
    co_return;
  }
  const bool high = ServerPing::IsHighLatency();
  ShowGroup(blockerGroup, high);
  ShowGroup(handlerGroup, high);
  ShowGroup(failedGroup, high);
  if (callback) callback(!high);
}
