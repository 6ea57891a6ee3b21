/*
 * Moves a contest session from the server's contest data to a submitted score, over one static
 * state. When the back end is available, UpdateContestData finds the contest and the stored
 * session is loaded for it; StartContestSession then resumes that session or pays an entry for a
 * new one. A change of the current session raises an event, and the enabled component answers it
 * by writing the session and following its later changes. CashOut removes the session and its
 * record once the server has taken the score. Back-end answers may come at once or frames later,
 * so callbacks look at the state again.
 */
#include "services/gameserver/contest_controller.h"

#include <utility>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/stored_settings.h"
#include "engine/time.h"
#include "services/gameserver/contest_entries.h"
#include "services/gameserver/nakama_contest_service.h"
#include "services/telemetry/kx_notification_manager.h"
#include "services/telemetry/remote_config_manager.h"
#include "services/web/coin_balance.h"
#include "services/web/federated_user_system.h"
#include "services/web/profile_picture_data.h"
#include "shell/app_constants.h"
#include "shell/game_menu_signals.h"
#include "shell/loading.h"
#include "engine/json_text.h"

using Json = nlohmann::ordered_json;

namespace {

struct ContestState {
  bool contestEnabled = false;
  std::unique_ptr<IContestAPI> api;
  std::optional<ContestData> cachedContest;
  // The session in play. While the component is enabled, stored points to the same object, so that
  // its changes are written; after a pause only stored holds it.
  std::shared_ptr<ContestSession> current;
  std::shared_ptr<ContestSession> stored;
  std::optional<ContestAwardedPrizeData> awardedPrize;
  // The clock reading taken at initialisation, not an elapsed time; HasReachedTimeoutPeriod does
  // the subtraction.
  double timeSinceInit = 0;
  bool submitting = false;
  bool claiming = false;
  ContestController::Dialogs dialogs;
  ContestController::Hooks hooks;
  engine::Subscription availability;
  engine::Subscription canPlay;
  // Follows the changes of the stored session and is replaced whenever SaveStoredSession runs, so
  // a previous session is no longer written.
  engine::Subscription storedChange;
};

ContestState& State() {
  static ContestState state;
  return state;
}

engine::DateTime UtcNow() { return engine::DateTime::UtcNow(); }

// A session's end and the contest's times are UTC; so is the clock they are held against.
bool HasEnded(const ContestSession& session) { return UtcNow() >= session.End(); }

// A session whose score the server took is over; a kill right after must not bring it back.
void WriteSession(const ContestSession* session) {
  ContestSession::Save(ContestController::SessionKey, session && !session->HasCashedOut() ? session : nullptr);
}

// The stored record came from the server once; it is held to the same rules again.
std::optional<ContestData> ReadStoredContest() {
  // Having no record is normal on a first run, so it is not logged as an error.
  if (!engine::StoredSettings::HasKey(ContestController::ContestDataKey)) return std::nullopt;
  // Malformed text or a wrong field makes the parse or conversion throw. That counts as having no
  // record, and UpdateContestData goes on to ask the server.
  try {
    const std::string stored = engine::StoredSettings::GetString(ContestController::ContestDataKey);
    const ContestData contest = engine::JsonText::ParseOrdered(stored).get<ContestData>();
    if (const auto why = NakamaContestService::WhyUnplayable(contest)) {
      engine::Log::Error("[ContestController] stored contest data refused: " + *why);
      return std::nullopt;
    }
    return contest;
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("[ContestController] Error loading contest data: ") + error.what());
    return std::nullopt;
  }
}

void StoreContest(const ContestData& contest) {
  engine::StoredSettings::SetString(ContestController::ContestDataKey, Json(contest).dump());
}

// The entries are granted before the caller decides on them, so a first start on a fresh
// install finds its entries.
void Announce(const ContestData& contest, const std::function<void(const ContestData&)>& callback) {
  // The argument may be the cached contest itself, which a listener can replace or reset during
  // the event; the copy keeps the data valid for the callback.
  const ContestData announced = contest;
  ContestController::OnContestDataChange().Raise(announced);
  if (callback) callback(announced);
  KxNotificationManager::ScheduleLocalNotifications();
}

void BeginSession(std::shared_ptr<ContestSession> session) {
  // Made current before the event, since the component's listener adopts a session only if it is
  // the current one.
  State().current = std::move(session);
  ContestController::OnCurrentSessionChange().Raise(State().current.get());
}

void StartNewSession(const ContestData& contest) {
  // Two starts can both be waiting for the same contest data. The first answer begins a session;
  // the second finds it here and takes no further entry.
  if (ContestController::InContest()) return;
  if (!ContestController::CanStartContest(contest) || !ContestController::HasContestEntries()) return;
  if (const auto why = NakamaContestService::WhyUnplayable(contest)) {
    engine::Log::Error("[ContestController] contest \"" + contest.id + "\" cannot be played: " + *why);
    return;
  }
  {
    // The entry taken and the session it pays for are written together.
    engine::StoredSettings::Transaction batch;
    // With no entry taken, no session begins. Otherwise BeginSession's event makes the enabled
    // component write the session while the batch is still open.
    if (!ContestEntryController::DeductContestEntry()) return;
    BeginSession(std::make_shared<ContestSession>(contest));
  }
  ContestController::LoadContestGame(contest);
}

}  // namespace

void ContestController::SetDialogs(Dialogs dialogs) { State().dialogs = std::move(dialogs); }

void ContestController::SetHooks(Hooks hooks) { State().hooks = std::move(hooks); }

bool ContestController::ContestEnabled() { return State().contestEnabled; }

bool ContestController::IsInitialised() { return State().api && State().api->IsInitialised(); }

const std::optional<ContestData>& ContestController::CurrentContest() { return State().cachedContest; }

// The pointer does not own the session, so callers must not keep it past the session's end;
// CashOut holds a shared pointer for that reason.
ContestSession* ContestController::CurrentSession() { return State().current.get(); }

ContestSession* ContestController::StoredSession() { return State().stored.get(); }

const std::optional<ContestAwardedPrizeData>& ContestController::AwardedPrizeData() { return State().awardedPrize; }

bool ContestController::InContest() { return State().current != nullptr; }

bool ContestController::CanContestDeal() {
  const ContestSession* session = CurrentSession();
  return session && session->HandsRemaining() > 0 && !session->HasCashedOut();
}

// --- sessions ---

void ContestController::StartContestSession() {
  if (!IsInitialised() || InContest()) return;
  auto& state = State();
  if (state.stored && !state.stored->HasCashedOut() && !HasEnded(*state.stored)) {
    // Taken out of stored first; the event in BeginSession puts it back there when the component
    // is enabled. No entry is deducted on this path.
    auto resumed = std::exchange(state.stored, nullptr);
    BeginSession(resumed);
    LoadContestGame(resumed->Contest());
    return;
  }
  if (state.stored) {
    // An ended or cashed-out session must go before the update below: an ended one would make
    // UpdateContestData drop the server's answer, and HasContestEntries counts any stored session
    // as an entry.
    state.stored = nullptr;
    engine::StoredSettings::DeleteKey(SessionKey);
  }
  UpdateContestData(&StartNewSession);
}

void ContestController::PauseSession() {
  auto& state = State();
  if (!state.current) return;
  // Moved before the event, whose null argument leaves stored as it is, so the component's
  // listener writes the paused session.
  state.stored = std::exchange(state.current, nullptr);
  OnCurrentSessionChange().Raise(nullptr);
}

bool ContestController::IsSubmitting() { return State().submitting; }

void ContestController::CashOut() {
  const std::shared_ptr<ContestSession> session = State().current;
  if (!session || session->HasCashedOut()) {
    OnCashOut().Raise();
    return;
  }
  // A second press while the score is on its way would send it twice.
  if (State().submitting) return;
  // Set before the request, because SubmitScore can answer at once when the back end is not
  // initialised, and that answer has to clear the flag.
  State().submitting = true;
  SubmitScore(session, [session](std::optional<ContestSubmitScoreResponse> response) {
    auto& state = State();
    state.submitting = false;
    // On failure the current session and its record stay untouched, so the same score can be
    // submitted again.
    if (!response) {
      OnCashOutFailed().Raise();
      return;
    }
    if (state.current == session) state.current = nullptr;
    // Emptied before the event, since the component's listener writes whatever stored holds and
    // would otherwise keep following the finished session.
    state.stored = nullptr;
    engine::StoredSettings::DeleteKey(SessionKey);
    OnCurrentSessionChange().Raise(nullptr);
    if (state.dialogs.showResult) {
      // The cash-out is announced only when the result dialog calls back, so listeners that close
      // other dialogs do not run before the result is up.
      state.dialogs.showResult(*response, [] { OnCashOut().Raise(); });
    } else {
      OnCashOut().Raise();
    }
  });
}

void ContestController::SubmitScore(const std::shared_ptr<ContestSession>& session, SubmitCallback callback) {
  // A refusal answers through the callback before the function returns, in the same form as a
  // failed request.
  if (!IsInitialised() || !session || session->HasCashedOut()) {
    if (callback) callback(std::nullopt);
    return;
  }
  ContestAddScoreRequest request;
  request.contestId = session->ContestID();
  request.score = session->TotalWin();
  request.pictureData = ActiveProfilePicture::Get().value_or(ProfilePictureData{});
  request.username = FederatedUserSystem::GetDisplayName();
  State().api->SubmitScore(request, [session, callback](std::optional<ContestSubmitScoreResponse> response) {
    // Marked before the callback runs, so from here on WriteSession treats the session as over.
    // The captured pointer keeps it alive until the answer comes.
    if (response) session->CashOut();
    if (callback) callback(std::move(response));
  });
}

bool ContestController::HasContestEntries() {
  // A stored session has already paid its entry, so even with 0 entries left there is something to
  // play.
  if (State().stored) return true;
  const auto entries = ContestEntries::GetCurrent();
  return entries && entries->NumEntries > 0;
}

bool ContestController::CanStartContest(const std::optional<ContestData>& contest) {
  if (!contest) return false;
  const engine::DateTime now = UtcNow();
  // The start counts as open and the end does not: a contest from 12:00 to 13:00 can start at
  // exactly 12:00 but no longer at exactly 13:00. HasEnded draws the line at the end in the same
  // way.
  return contest->startTime <= now && contest->endTime > now;
}

void ContestController::LoadContestGame(const ContestData& contest) {
  if (!State().hooks.loadGame) return;
  State().hooks.loadGame(contest, [] {
    if (State().dialogs.closeContestDialog) State().dialogs.closeContestDialog();
  });
}

void ContestController::SaveStoredSession(ContestSession* session) {
  auto& state = State();
  // Only the session in play is adopted. A null argument, as after a pause or a cash-out, keeps
  // what those steps left in stored.
  if (session && session == state.current.get()) state.stored = state.current;
  SaveStoredSession();
}

void ContestController::SaveStoredSession() {
  auto& state = State();
  // Written once at the switch itself, since the subscription below only sees later changes.
  WriteSession(state.stored.get());
  // Every hand and win is kept as it happens, so a killed run resumes where it stood.
  state.storedChange = state.stored ? state.stored->OnChange.Subscribe([](ContestSession& changed) {
    WriteSession(&changed);
  })
                                    : engine::Subscription{};
}

void ContestController::SetCurrentSession(std::shared_ptr<ContestSession> session) {
  // Keeps the old session alive while listeners look at the change.
  const auto previous = std::exchange(State().current, std::move(session));
  OnCurrentSessionChange().Raise(CurrentSession());
}

// --- contest data ---

void ContestController::SetContestData(const ContestData& contest) {
  State().cachedContest = contest;
  OnContestDataChange().Raise(contest);
}

// Looks in memory first, then in the stored settings, and asks the server only if neither holds a
// running contest. With data at hand the callback runs before the function returns; without an
// initialised back end, or when the server has no answer, it never runs.
void ContestController::UpdateContestData(std::function<void(const ContestData&)> callback) {
  if (!IsInitialised()) return;
  auto& state = State();
  if (!state.cachedContest) state.cachedContest = ReadStoredContest();
  if (state.cachedContest) {
    if (state.cachedContest->endTime > UtcNow()) {
      Announce(*state.cachedContest, callback);
      return;
    }
    state.cachedContest.reset();
    // A contest that has run out may have brought a prize, so the award is asked for before the
    // next contest is requested.
    CheckForContestWin();
    engine::StoredSettings::DeleteKey(ContestDataKey);
  }
  state.api->GetCurrentContest([callback](std::optional<ContestData> answer) {
    auto& state = State();
    if (!answer) return;
    // While an ended session is still stored, a new contest does not take over;
    // StartContestSession removes that session before it asks.
    if (state.stored && HasEnded(*state.stored)) return;
    // Cached and stored ahead of the announcement, so listeners that read CurrentContest find the
    // contest they are told about.
    state.cachedContest = *answer;
    StoreContest(*answer);
    Announce(*answer, callback);
  });
}

// The callback is taken by value because the coroutine keeps its own copy across the frames it
// waits. The wait has no time limit of its own.
engine::Routine ContestController::WaitForContestDataThen(std::function<void(const ContestData&)> callback) {
  while (!State().cachedContest) co_await engine::NextFrame();
  if (callback) callback(*State().cachedContest);
}

// --- prizes ---

std::int64_t ContestController::GetPrizeForPosition(std::int32_t rank) {
  const auto& contest = State().cachedContest;
  // The rows pay from rank 1; anything below is no standing at all.
  if (!contest || rank < 1) return 0;
  // Each row's limit is the last rank it pays, and the first row that reaches the rank wins, so
  // rows must come in ascending order. With limits 1, 5 and 20, rank 6 passes the first two and
  // gets the third row's coins, while rank 21 gets 0.
  for (const ContestPrizeData& prize : contest->prizes) {
    if (prize.limit >= rank) return prize.coins;
  }
  return 0;
}

void ContestController::CheckForContestWin() {
  if (!State().api) return;
  State().api->CheckForContestAward([](std::optional<ContestAwardedPrizeData> award) {
    // An empty answer also replaces an earlier award, so nothing out of date is offered.
    State().awardedPrize = std::move(award);
    TryOpenRewardDialog();
  });
}

// Called when an award arrives, when the game menu opens and when the daily bonus ends. A call
// that finds the moment wrong just returns: the award stays in the state for the next one.
void ContestController::TryOpenRewardDialog() {
  const auto& state = State();
  if (!state.awardedPrize || !state.dialogs.showReward) return;
  if (!GameMenuSignals::IsOpen()) return;
  if (state.dialogs.isRewardOpen && state.dialogs.isRewardOpen()) return;
  if (Loading::IsShowingDailyBonus()) return;
  state.dialogs.showReward();
}

void ContestController::ClaimReward(ClaimCallback callback) {
  auto& state = State();
  // One claim at a time: a second one could pay the prize twice.
  if (!state.awardedPrize || !state.api || state.claiming) {
    if (callback) callback(std::nullopt);
    return;
  }
  state.claiming = true;
  state.api->ClaimContestReward(*state.awardedPrize, [callback](std::optional<ContestAwardedPrizeData> claimed) {
    auto& state = State();
    state.claiming = false;
    // Only what the server confirms is paid, and never a negative amount.
    const std::int64_t win = claimed ? claimed.value().win : 0;
    if (claimed && win < 0) {
      engine::Log::Error("[ContestController] refused a claimed prize of " + std::to_string(win) + " coins");
      // From here a refused amount looks like an unanswered claim: the callback gets nothing and
      // the award stays for another try.
      claimed.reset();
    }
    if (claimed) {
      // Paid and cleared before the callback, so a new claim made from inside it finds no award. A
      // confirmed win of 0 adds nothing but still uses up the award.
      CoinBalance::AddCoins(win);
      state.awardedPrize.reset();
    }
    if (callback) callback(std::move(claimed));
  });
}

// --- back end ---

bool ContestController::CanPlay() { return State().api && State().api->CanPlay(); }

void ContestController::GetCurrentScore(std::function<void(std::int32_t)> callback) {
  const auto& state = State();
  // Without a known contest or a back end the answer is 0, given at once.
  if (!state.cachedContest || !state.api) {
    if (callback) callback(0);
    return;
  }
  state.api->GetScore(state.cachedContest->id, std::move(callback));
}

bool ContestController::HasReachedTimeoutPeriod() {
  // The limit itself is not yet a timeout: started at 10 seconds, the period has passed only after
  // 15.
  return engine::Time::RealtimeSinceStartup() - State().timeSinceInit > timeoutTime;
}

void ContestController::ReInitialise() { ReInitialise(std::make_unique<NakamaContestService>()); }

void ContestController::ReInitialise(std::unique_ptr<IContestAPI> api) {
  auto& state = State();
  state.timeSinceInit = engine::Time::RealtimeSinceStartup();
  // These subscriptions belong to events inside the old back end, so they are released before it
  // is destroyed.
  state.availability.Reset();
  state.canPlay.Reset();
  state.api = std::move(api);
  // The new back end is already in the state here, because OnContestInit reads it and may run
  // during this call.
  if (state.api) state.api->Initialise(&ContestController::OnContestInit);
}

void ContestController::OnContestInit() {
  auto& state = State();
  if (!state.api) return;
  // Read before the award request, which can itself make the back end available; the callback
  // compares against this earlier value.
  const bool available = state.api->IsAvailable();
  OnContestAvailable(available);
  state.api->CheckForContestAward([available](std::optional<ContestAwardedPrizeData> award) {
    State().awardedPrize = std::move(award);
    TryOpenRewardDialog();
    // A session kept past its token's life is renewed by that first request; without this the
    // contest would stay unknown for the whole run.
    if (!available && State().api && State().api->IsAvailable()) OnContestAvailable(true);
  });
  state.availability = state.api->OnAvailabilityChanged.Subscribe(&ContestController::OnContestAvailable);
  state.canPlay = state.api->OnCanPlayChanged.Subscribe([](bool canPlay) { OnCanPlayChange().Raise(canPlay); });
}

void ContestController::OnContestAvailable(bool available) {
  // Losing availability changes nothing here; the known contest and any session stay.
  if (!available) return;
  UpdateContestData([](const ContestData& contest) {
    // A running session is already the stored one.
    if (InContest()) return;
    State().stored = ContestSession::Load(SessionKey, contest);
  });
}

void ContestController::DetermineEnabledState() {
  // Runs after each configuration fetch, so contests can be switched on or off within a run; both
  // conditions must hold.
  State().contestEnabled = AppConstants::FeatureEnabled::ContestAvailable() &&
                           RemoteConfigManager::GetFeatureEnabled("contest_available", false);
}

// --- component ---

void ContestController::Awake() {
  ContestEntryController::Init();
  State().timeSinceInit = engine::Time::RealtimeSinceStartup();
  // Without a back end the component removes itself, so ReInitialise has to come first.
  if (!State().api) {
    engine::Log::Error("{ContestController] No valid api");
    Destroy();
  }
}

void ContestController::OnEnable() {
  // Emptied first, so enabling again does not leave two handlers on the same event.
  bindings_.clear();
  bindings_.push_back(OnCurrentSessionChange().Subscribe([](ContestSession* session) { SaveStoredSession(session); }));
  bindings_.push_back(GameMenuSignals::OnStateChanged().Subscribe([](bool open) {
    if (open) TryOpenRewardDialog();
  }));
  // The hook is read only here; one set later is not bound until the component is next enabled.
  if (State().hooks.onDailyBonusComplete)
    bindings_.push_back(State().hooks.onDailyBonusComplete([] { TryOpenRewardDialog(); }));
  bindings_.push_back(RemoteConfigManager::OnConfigFetched().Subscribe([] { DetermineEnabledState(); }));
}

void ContestController::OnDisable() {
  bindings_.clear();
  // Changes are no longer written from here on; OnDestroy writes a session that is still running
  // by itself.
  State().storedChange.Reset();
}

void ContestController::OnDestroy() {
  auto& state = State();
  if (!state.current) return;
  // Unlike PauseSession this raises no event, so the record is written directly instead of through
  // the component's listener.
  state.stored = std::exchange(state.current, nullptr);
  WriteSession(state.stored.get());
}

// --- events ---

engine::Event<>& ContestController::OnCashOut() {
  // Each event is created on its first use, so code that subscribes early during start-up finds it
  // ready.
  static engine::Event<> event;
  return event;
}

engine::Event<>& ContestController::OnCashOutFailed() {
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

engine::Event<bool>& ContestController::OnCanPlayChange() {
  static engine::Event<bool> event;
  return event;
}

void ContestController::ResetForTests() {
  // Replacing the state drops the back end and its subscriptions before the static events are
  // emptied.
  State() = ContestState{};
  OnCashOut().Clear();
  OnCashOutFailed().Clear();
  OnContestDataChange().Clear();
  OnCurrentSessionChange().Clear();
  OnCanPlayChange().Clear();
}
