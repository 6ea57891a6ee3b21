/*
 * Holds the simulated jackpot pots in one static state, of which at most one pot is active.
 * BuildPots creates them and takes stored values back; after that Update runs their group timers
 * and the daily reset, while a pause or the component's end saves them and a resume loads them
 * again. Changing to another pot raises onActivePotChanged, and later changes of its value are
 * passed on as onActivePotUpdated through a subscription that is swapped along with it. Pots have
 * to exist before LoadPots, which fills them by their keys.
 */
#include "economy/progressive_manager.h"

#include <algorithm>
#include <chrono>

#include "economy/credit_manager.h"
#include "economy/jackpot_setting.h"
#include "economy/progressive_win_dialog.h"
#include "economy/stub_user_manager.h"
#include "engine/formats.h"
#include "engine/random.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "engine/time.h"
#include "services/telemetry/remote_config_manager.h"
#include "services/web/user_data.h"
#include "shell/app_constants.h"
#include "shell/date_time_helper_methods.h"
#include "shell/dialog_system.h"
#include "shell/log_manager.h"

namespace {

using engine::StoredSettings;

// activePot owns nothing: it points into pots or at standalonePot, so it is cleared before either
// is emptied.
struct ProgressiveState {
  std::vector<std::unique_ptr<ProgressivePot>> pots;
  ProgressivePot* activePot = nullptr;
  // The active pot of screens without catalog pots.
  std::unique_ptr<ProgressivePot> standalonePot;
  engine::Subscription activePotUpdates;
  bool initialised = false;
};

ProgressiveState& PotState() {
  static ProgressiveState state;
  return state;
}

// The old pot's subscription goes first, so it can't pass on further updates. The new pot is in
// place before the event is raised, as the event carries its value, and is subscribed to
// afterwards. Clearing the active pot raises no event.
void MakeActive(ProgressivePot* pot) {
  ProgressiveState& state = PotState();
  state.activePotUpdates = {};
  state.activePot = pot;
  if (!pot) return;
  ProgressiveManager::onActivePotChanged().Raise(ProgressiveManager::GetActivePotValue());
  state.activePotUpdates = pot->OnProgressiveValueUpdated.Subscribe(
      [](const std::string&, std::int64_t) { ProgressiveManager::onActivePotUpdated().Raise(ProgressiveManager::GetActivePotValue()); });
}

ProgressivePot* FindPot(Game game, int denom, int picks) {
  for (const auto& pot : PotState().pots)
    if (pot->game == game && pot->Denom == denom && pot->KenoPicks == picks) return pot.get();
  return nullptr;
}

engine::DateTime UtcNow() { return engine::DateTime::UtcNow(); }

}  // namespace

std::int64_t ProgressiveManager::MinStartPot() { return engine::Random::Range(400, 500); }

std::int64_t ProgressiveManager::MaxProgressive() { return engine::Random::Range(2300, 3500); }

// With startAmount 1200 and denom 5, s is 6000; a divisor of 10 adds 600 and gives 6600 coins. The
// largest share InitPots can ask for, 1200 x 1000000 / 3, is 400 million and fits the 32-bit cast.
std::int64_t ProgressiveManager::GetInitPotValue(int denom, std::int64_t startAmount) {
  const std::int64_t s = startAmount * denom;
  const float r = engine::Random::Range(3.0f, 30.0f);
  const float share = static_cast<float>(s) / r;
  return s + static_cast<std::int32_t>(engine::Format::RoundHalfEvenToInt64(share));
}

bool ProgressiveManager::Enabled() {
  return RemoteConfigManager::GetBool("progressive_jackpot", true) && JackpotSetting::On();
}

bool ProgressiveManager::ActivePotExists() { return PotState().activePot != nullptr; }

ProgressivePot* ProgressiveManager::ActivePot() { return PotState().activePot; }

std::int64_t ProgressiveManager::GetActivePotValue() {
  return PotState().activePot ? PotState().activePot->MainPotCoins() : 0;
}

void ProgressiveManager::OnJackpotWon() {
  if (ProgressivePot* pot = PotState().activePot) pot->ResetPot();
}

void ProgressiveManager::OnProgressiveEnabledStateChanged(bool enabled) { onProgressiveEnabledChanged().Raise(enabled); }

int ProgressiveManager::PotIndexDetails::GetDenom() const {
  return useActiveDenom ? CreditManager::Denom() : denom;
}

bool ProgressiveManager::KenoPicksValid(int picks) { return picks >= 6 && picks <= 8; }

// Kept here because the handler must outlive ShowWinDialog; a new dialog's handler takes the place
// of the last.
engine::Subscription& ProgressiveManager::WinDialogClosed() {
  static engine::Subscription subscription;
  return subscription;
}

void ProgressiveManager::ShowWinDialog(const std::string& text, std::function<void()> closed) {
  if (!DialogSystem::Instance()) {
    closed();
    return;
  }
  DialogSystem::Push<ProgressiveWinDialog>(DialogSystem::OpenMethod::Stack, [text, closed](ProgressiveWinDialog& dialog) {
    dialog.SetWin(text);
    WinDialogClosed() = dialog.OnClose.Subscribe(closed);
  });
}

const std::vector<std::unique_ptr<ProgressivePot>>& ProgressiveManager::Pots() { return PotState().pots; }

void ProgressiveManager::InitPots(const std::vector<Game>& games) {
  ProgressiveState& state = PotState();
  MakeActive(nullptr);
  state.pots.clear();
  // Drawn once, so the pots of one build share the base and differ by denomination and their own
  // random share.
  const std::int64_t startAmount = UserData::GetSessionCount() == 1 ? FirstSessionStartPot : MinStartPot();
  for (const Game game : games) {
    for (const int denom : Denoms) {
      const auto add = [&](int picks) {
        auto pot = std::make_unique<ProgressivePot>(game, denom, PercentageOfBetTakenForPotIncrement, true, picks);
        pot->SetMainPot(GetInitPotValue(denom, startAmount) * pot_amount::PerCoin);
        state.pots.push_back(std::move(pot));
      };
      if (IsKenoGame(game))
        for (const int picks : KenoPotPicks) add(picks);
      else
        add(0);
    }
  }
  LoadPots();
  state.initialised = true;
}

void ProgressiveManager::SetActivePot(Game game, int denom, std::optional<int> picks, bool addBet) {
  ProgressiveState& state = PotState();
  // Without catalog pots a stand-alone pot stays active.
  if (state.pots.empty()) return;
  ProgressivePot* pot = nullptr;
  if (!IsKenoGame(game))
    pot = FindPot(game, denom, 0);
  else if (picks && KenoPicksValid(*picks))
    pot = FindPot(game, denom, *picks);
  // Leaving early for the same pot keeps repeated calls from adding a bet each time.
  if (pot == state.activePot) return;
  // The bet goes in before the pot is active, so listeners get one change event with the new
  // amount and no separate update.
  if (pot && addBet) pot->IncrementPot(5);
  MakeActive(pot);
}

void ProgressiveManager::SetActivePot(std::optional<double> value) {
  ProgressiveState& state = PotState();
  if (!value) {
    MakeActive(nullptr);
    state.standalonePot.reset();
    return;
  }
  // The previous stand-alone pot may be active, and the next assignment destroys it.
  MakeActive(nullptr);
  state.standalonePot = std::make_unique<ProgressivePot>(Game::SinglePlay, CreditManager::Denom(),
                                                         PercentageOfBetTakenForPotIncrement, false, 0);
  // The largest coin amount that still fits 64 bits once multiplied by PerCoin.
  state.standalonePot->ResetValue = INT64_MAX / pot_amount::PerCoin;
  state.standalonePot->SetMainPot(static_cast<std::int64_t>(*value * pot_amount::PerCoin));
  MakeActive(state.standalonePot.get());
}

void ProgressiveManager::SavePot() {
  // Before InitPots there is nothing to store, and a new close time would make older stored values
  // look fresh.
  if (!PotState().initialised) return;
  StoredSettings::Transaction transaction;
  for (const auto& pot : PotState().pots) StoredSettings::SetString(pot->PotType, pot_amount::ToText(pot->MainPot));
  const std::string closeTime = DateTimeHelperMethods::ToSaveString(UtcNow());
  StoredSettings::SetString(CloseDateTimeKey, closeTime);
  LogManager::Log("Save Close Time: " + closeTime);
}

void ProgressiveManager::LoadPots() {
  ProgressiveState& state = PotState();
  if (StoredSettings::HasKey(CloseDateTimeKey)) {
    const engine::DateTime close =
        DateTimeHelperMethods::ParseSaveString(StoredSettings::GetString(CloseDateTimeKey)).ToUniversalTime();
    const engine::DateTime now = UtcNow();
    // The date counts, not the time away: closed at 23:59 and back at 00:01 UTC resets the pots,
    // while 00:01 to 23:59 of one day keeps them.
    if (close.Date() == now.Date()) {
      for (const auto& pot : state.pots) {
        if (!StoredSettings::HasKey(pot->PotType)) continue;
        const auto stored = pot_amount::Parse(StoredSettings::GetString(pot->PotType));
        // An unreadable, zero or negative value leaves the pot as it is.
        if (stored && *stored > 0) pot->SetMainPot(*stored);
      }
      // A clock set back counts as no time away. The catch-up comes after the loop above so that
      // it builds on the restored values.
      const double away = std::max(0.0, (now - close).TotalSeconds());
      for (const auto& pot : state.pots) pot->CatchUpStubsOnBackgroundPlay(away);
    } else {
      ResetAllPots();
    }
  }
  StoredSettings::Transaction transaction;
  // Stored values are used up by a load, so a second one without a save in between can't apply the
  // same absence twice.
  StoredSettings::DeleteKey(CloseDateTimeKey);
  for (const auto& pot : state.pots) StoredSettings::DeleteKey(pot->PotType);
}

void ProgressiveManager::ResetAllPots() {
  for (const auto& pot : PotState().pots) pot->ResetPot();
}

engine::Clock::TimePoint ProgressiveManager::NextResetTime() {
  // Midnight itself already gives the next day, so the result lies after now.
  const engine::DateTime next = UtcNow().Date() + engine::TimeSpan::FromDays(1);
  return next.ToSystemTime();
}

void ProgressiveManager::DeleteV1Progressives() {
  StoredSettings::Transaction transaction;
  StoredSettings::DeleteKey("close_datetime");
  // Builds keys such as pot_10_25MainD; FirstGenerationKey is among them, so its check in
  // BuildPots fails from then on.
  for (const int first : {0, 1, 3, 5, 10, 50, 100}) {
    for (const int denom : Denoms) {
      const std::string key = "pot_" + std::to_string(first) + "_" + std::to_string(denom);
      for (const std::string& old : {key + "MainD", key + "Main"})
        if (StoredSettings::HasKey(old)) StoredSettings::DeleteKey(old);
    }
  }
}

void ProgressiveManager::TickPots(float dt) {
  for (const auto& pot : PotState().pots) {
    pot->TickResizeTimer(dt);
    pot->TickStubs(dt);
  }
}

engine::Event<std::int64_t>& ProgressiveManager::onActivePotChanged() {
  static engine::Event<std::int64_t> event;
  return event;
}

engine::Event<std::int64_t>& ProgressiveManager::onActivePotUpdated() {
  static engine::Event<std::int64_t> event;
  return event;
}

engine::Event<bool>& ProgressiveManager::onProgressiveEnabledChanged() {
  static engine::Event<bool> event;
  return event;
}

void ProgressiveManager::Awake() {
  if (!AppConstants::FeatureEnabled::Progressives()) {
    Object().Destroy();
    return;
  }
  instance_ = this;
  Object().DontDestroyOnLoad();
  if (!GetComponent<StubUserManager>()) Object().AddComponent<StubUserManager>();
}

void ProgressiveManager::BuildPots(const std::vector<Game>& games, std::optional<Game> menuGame) {
  if (StoredSettings::HasKey(FirstGenerationKey)) DeleteV1Progressives();
  InitPots(games);
  if (menuGame) SetActivePot(*menuGame, CreditManager::Denom());
  ScheduleReset();
}

// The stub players' clocks run in their manager; the group sizes change here.
void ProgressiveManager::Update() {
  const float dt = engine::Time::DeltaTime();
  for (const auto& pot : PotState().pots) pot->TickResizeTimer(dt);
  // Compared with the clock each frame, so a late frame still resets; the new due time keeps the
  // next frame from resetting again.
  if (resetDue_ && engine::Clock::UtcNow() >= *resetDue_) {
    ResetAllPots();
    ScheduleReset();
  }
}

void ProgressiveManager::ScheduleReset() {
  resetDue_ = NextResetTime();
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(*resetDue_ - engine::Clock::UtcNow());
  LogManager::Log("Seconds until reset: " + std::to_string(seconds.count()));
}

void ProgressiveManager::OnApplicationPause(bool paused) {
  if (paused) {
    SavePot();
    // No reset is due while paused; LoadPots handles a change of day on resume.
    resetDue_.reset();
    return;
  }
  ScheduleReset();
  if (PotState().initialised) LoadPots();
}

void ProgressiveManager::OnDestroy() {
  // A component that isn't the registered one must not save the pots or clear instance_.
  if (instance_ != this) return;
  SavePot();
  instance_ = nullptr;
}

void ProgressiveManager::ResetForTests() {
  // Ended before the assignment destroys the pot it listens to.
  PotState().activePotUpdates = {};
  PotState() = ProgressiveState{};
  instance_ = nullptr;
  onActivePotChanged().Clear();
  onActivePotUpdated().Clear();
  onProgressiveEnabledChanged().Clear();
  WinDialogClosed().Reset();
}
