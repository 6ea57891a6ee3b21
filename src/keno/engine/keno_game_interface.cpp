/*
 * Drives the control panel of a keno screen: presses become state changes, and state, bet, pick
 * and credit events become usable or locked buttons and updated counters. Pick unlocks the
 * controls and Draw locks them. Subscriptions to game-wide signals go in enabled_ and end with
 * OnDisable, while those made in Start and Initialise go in bound_. Autoplay loops by starting a
 * timed routine at each Pick that begins the next Draw, with AutoPlayEnabled as its switch. The
 * balance is held still through Draw and Rollup, so that Rollup can count it up.
 */
#include "keno/engine/keno_game_interface.h"

#include <limits>

#include "economy/ad_manager.h"
#include "economy/bonus_ready_dialog.h"
#include "economy/credit_manager.h"
#include "economy/hourly_bonus_system.h"
#include "economy/purchase_complete_dialog.h"
#include "economy/xp_manager.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "keno/engine/keno_bet_manager.h"
#include "keno/engine/keno_card_display_controller.h"
#include "keno/engine/keno_game.h"
#include "keno/engine/keno_states.h"
#include "keno/engine/keno_tutorial_mode.h"
#include "keno/engine/zeva_zavat_button.h"
#include "poker/round/app_settings.h"
#include "poker/round/bet_button.h"
#include "poker/round/bet_denom_picker_button.h"
#include "poker/round/credit_label_credit_counter.h"
#include "poker/round/game_dialogs.h"
#include "poker/round/multi_stage_button.h"
#include "poker/round/state_manager.h"
#include "services/gameserver/game_service_manager.h"
#include "shell/app_audio.h"
#include "shell/audio_controller.h"
#include "shell/credit_counter.h"
#include "shell/dialog_system.h"
#include "shell/game_menu_signals.h"

namespace {

void Click() {
  if (auto* audio = AudioController::Get<AppAudio>()) audio->PlayClick();
}

State* ActiveState() {
  const StateManager* machine = StateManager::_instance();
  return machine ? machine->ActiveState() : nullptr;
}

bool QuickPickRunning() {
  const KenoCardDisplayController* display = KenoCardDisplayController::Instance();
  return display && display->IsQuickPicking;
}

void SetUsable(engine::Button* button, bool usable) {
  if (button) button->interactable = usable;
}

}  // namespace

int KenoGameInterface::GameSpeedIndex() { return engine::StoredSettings::GetInt(GameSpeedKey, 0); }

void KenoGameInterface::SetGameSpeedIndex(int index) {
  // Stored before the event, so a listener that reads GameSpeedIndex already gets the new value.
  engine::StoredSettings::SetInt(GameSpeedKey, index);
  OnGameSpeedIndexChanged.Raise(index);
}

void KenoGameInterface::PushRefreshingCredits(void (*open)(std::function<void(Dialog&)>)) {
  open([self = Handle()](Dialog& dialog) {
    // The dialog opens in a later frame; the panel may be gone by then.
    auto* panel = dynamic_cast<KenoGameInterface*>(self.Get());
    // Kept by dialog type: opening the same kind again replaces its old subscription, while
    // different kinds can be followed side by side.
    if (panel) panel->dialogClosed_[typeid(dialog)] = dialog.OnClose.Subscribe([panel] { panel->SetCredits(); });
  });
}

void KenoGameInterface::OnEnable() {
  instance_ = this;
  enabled_.push_back(StateManager::stateBegins.Subscribe([this](State* state) { OnStateBegins(state); }));
  enabled_.push_back(KenoBetManager::OnBetChanged.Subscribe([this] { OnBetChanged(); }));
  enabled_.push_back(KenoGame::OnActiveCardPicksChanged.Subscribe([this](int picks) { UpdatePickCount(picks); }));
  enabled_.push_back(XPManager::LevelChanged.Subscribe([this](int level) { LevelUp(level); }));
  enabled_.push_back(GameMenuSignals::OnStateChanged().Subscribe([this](bool open) { OnGameMenuStateChanged(open); }));
  enabled_.push_back(PurchaseCompleteDialog::OnClosing().Subscribe([this] { SetCredits(); }));
  enabled_.push_back(BetDenomPickerButton::OnChooserClosed.Subscribe([this] { SetCredits(); }));
}

void KenoGameInterface::OnDisable() {
  // Cleared only if this panel is still the registered one, so that a panel enabled in the
  // meantime keeps its place.
  if (instance_ == this) instance_ = nullptr;
  // A screen left while autoplaying must not start rounds on the next visit.
  AutoPlayEnabled = false;
  enabled_.clear();
}

void KenoGameInterface::Start() {
  if (startButton) {
    bound_.push_back(startButton->OnPressed.Subscribe([this] { StartPressed(); }));
    bound_.push_back(startButton->OnAutoPlay.Subscribe([this](bool on) { OnSetAutoplayActive(on); }));
    bound_.push_back(startButton->OnRefusedPress.Subscribe([this] { StartPressedWhileLocked(); }));
  }
  if (optionsBtn) bound_.push_back(optionsBtn->onClick.Subscribe([this] { OptionsPressed(); }));
  if (moreGamesBtn) bound_.push_back(moreGamesBtn->onClick.Subscribe([this] { MoreGamesPressed(); }));
  if (eraseBtn) bound_.push_back(eraseBtn->onClick.Subscribe([this] { ErasePressed(); }));
  if (quickPickBtn) bound_.push_back(quickPickBtn->onClick.Subscribe([this] { QuickPickPressed(); }));
  if (creditsCounter)
    if (auto* creditsButton = creditsCounter->GetComponent<engine::Button>())
      bound_.push_back(creditsButton->onClick.Subscribe([this] { CreditsLabelPressed(); }));
  Initialise();
}

void KenoGameInterface::Initialise() {
  if (creditsCounter) {
    creditsCounter->SetValue(CreditManager::Credits());
    creditsCounter->Show(true);
  }
  ShowWinCounter(false);
  CheckXpProgressBarSettings();
  if (speedBtn) {
    // The stored index is set before subscribing, so restoring it does not run SpeedChanged with
    // its click and its write to the settings.
    speedBtn->SetIndex(GameSpeedIndex());
    bound_.push_back(speedBtn->stateChanged.Subscribe([this](std::int32_t index) { SpeedChanged(index); }));
  }
  // Raised by hand once, so listeners take up the stored speed without waiting for a press.
  OnGameSpeedIndexChanged.Raise(GameSpeedIndex());
  SetCredits();
  bound_.push_back(CreditManager::onCreditsChange.Subscribe([this](std::int64_t) { SetCredits(); }));
}

// Other states, Rollup among them, leave the controls as Draw set them.
void KenoGameInterface::OnStateBegins(State* state) {
  if (dynamic_cast<State::Pick*>(state))
    OnPickStateBegins();
  else if (dynamic_cast<State::Draw*>(state))
    OnDrawStateBegins();
}

// Pick passes false for needsBet, so enough picks alone unlock start there. A bet change passes
// true, so a bet of 0 keeps it locked.
bool KenoGameInterface::ActiveCardCanStart(bool needsBet) const {
  const KenoGame* game = KenoGame::Instance();
  const KenoCard* card = game ? game->ActiveCard() : nullptr;
  if (!card) return false;
  return card->Picked() >= game->minimumPicks && (!needsBet || card->Bet > 0);
}

bool KenoGameInterface::ActiveCardCanErase() const {
  const KenoGame* game = KenoGame::Instance();
  const KenoCard* card = game ? game->ActiveCard() : nullptr;
  return card && card->Bet > 0 && card->Picked() > 0;
}

void KenoGameInterface::SetOthersUsable(bool usable) {
  if (speedBtn && speedBtn->Btn) speedBtn->Btn->interactable = usable;
  SetUsable(optionsBtn, usable);
  SetUsable(moreGamesBtn, usable);
  if (denomBtn) denomBtn->SetInteractable(usable);
}

// gameDrawn_ turns true at the first draw, so the sign stays hidden in the Pick that opens the
// screen and shows in those that follow a game.
void KenoGameInterface::ShowGameOverAfterAGame() { ShowGameOver(gameDrawn_); }

void KenoGameInterface::OnPickStateBegins() {
  ShowGameOverAfterAGame();
  // During the tutorial this method leaves the buttons alone and does not continue autoplay.
  if (KenoTutorialMode::IsActive()) return;
  EnableStartButton(ActiveCardCanStart(false));
  // The board takes taps from the start of Pick, so erase and quick pick work without a bet press.
  EnableEraseButton(ActiveCardCanErase());
  EnableQuickPickButton(true);
  EnableBetButtons(true);
  SetOthersUsable(true);
  ContinueAutoPlayWhenOn();
}

void KenoGameInterface::ContinueAutoPlayWhenOn() {
  if (AutoPlayEnabled) autoPlay_ = StartRoutine(ContinueAutoPlay(), "ContinueAutoPlay");
}

engine::Routine KenoGameInterface::ContinueAutoPlay() {
  co_await engine::Seconds(AutoPlayPause);
  // Checked again because autoplay can be switched off during the pause.
  if (!AutoPlayEnabled) co_return;
  if (StateManager* machine = StateManager::_instance()) machine->BeginState<State::Draw>();
}

void KenoGameInterface::OnDrawStateBegins() {
  EnableStartButton(false);
  EnableEraseButton(false);
  EnableQuickPickButton(false);
  EnableBetButtons(false);
  SetOthersUsable(false);
  gameDrawn_ = true;
  if (gameOverText) gameOverText->SetActive(false);
  SetCredits();
  ResetWin();
}

void KenoGameInterface::OnBetChanged() {
  EnableStartButton(ActiveCardCanStart(true));
  EnableEraseButton(true);
  EnableQuickPickButton(true);
  // This also hides and zeroes the win counter, through ResetWin.
  SetBetCounter();
}

void KenoGameInterface::UpdatePickCount(int picks) {
  // Pick changes raised during a quick pick are ignored; otherwise they could unlock the buttons
  // that QuickPickPressed locked until the pick is done.
  if (QuickPickRunning()) return;
  const KenoGame* game = KenoGame::Instance();
  const KenoCard* card = game ? game->ActiveCard() : nullptr;
  if (!card || card->Bet <= 0) {
    EnableStartButton(false);
    EnableEraseButton(false);
    return;
  }
  // A card was found, so game is not null here. With a minimum of 2, a single pick unlocks erase
  // but not start.
  EnableStartButton(picks >= game->minimumPicks);
  EnableEraseButton(picks > 0);
}

// Only the button is told here; AutoPlayEnabled follows when the button raises OnAutoPlay, which
// OnSetAutoplayActive handles.
void KenoGameInterface::StopAutoplay() {
  if (startButton) startButton->SetAutoplaying(false);
}

void KenoGameInterface::ErasePressed() {
  if (KenoCardDisplayController* display = KenoCardDisplayController::Instance()) display->EraseAllPicks(false);
  if (KenoGame* game = KenoGame::Instance()) game->ClearLastGame();
  StopAutoplay();
  Click();
  OnErasePressed.Raise();
}

void KenoGameInterface::QuickPickPressed() {
  KenoCardDisplayController* display = KenoCardDisplayController::Instance();
  // A second press while the board is still picking does nothing, so two picks never run from this
  // button at once.
  if (!display || display->IsQuickPicking) return;
  StopAutoplay();
  EnableQuickPickButton(false);
  EnableEraseButton(false);
  EnableStartButton(false);
  // The callback unlocks the buttons when the pick completes, except in the tutorial, where it
  // leaves them alone. OnBetChanged has to come last: it overrides the plain unlock of start with
  // the real test, so a card without a bet ends up locked again.
  RunBoardQuickPick(display->QuickPick([this] {
    if (KenoTutorialMode::IsActive()) return;
    EnableQuickPickButton(true);
    EnableEraseButton(true);
    EnableStartButton(true);
    OnBetChanged();
  }));
}

// The kept handle is how StartPressedWhileLocked knows a pick is running and how
// StartAfterQuickPick waits for its end.
void KenoGameInterface::RunBoardQuickPick(engine::Routine pick) { quickPick_ = StartRoutine(std::move(pick), "QuickPick"); }

void KenoGameInterface::SetBetCounter() {
  ResetWin();
  if (!betCounter) return;
  const KenoGame* game = KenoGame::Instance();
  const KenoCard* card = game ? game->ActiveCard() : nullptr;
  betCounter->text = betCounterPrefix + std::to_string(card ? card->Bet : 0);
}

void KenoGameInterface::EnableQuickPickButton(bool enabled) { SetUsable(quickPickBtn, enabled); }

void KenoGameInterface::EnableEraseButton(bool enabled) { SetUsable(eraseBtn, enabled); }

void KenoGameInterface::EnableBetButtons(bool enabled) {
  // A request to enable still leaves the bet buttons off while a quick pick runs.
  const bool usable = enabled && !QuickPickRunning();
  for (BetButton* button : betBtns)
    if (button) button->SetInteractable(usable);
}

void KenoGameInterface::ShowWinCounter(bool show) {
  if (winCounter) winCounter->Show(show);
}

// Counts the win and the balance up together, then records the win. The completion travels with
// the balance counter, or runs at once when there is none, so the caller is not left waiting.
void KenoGameInterface::Rollup(int win, float duration, std::function<void()> completion) {
  if (winCounter) {
    winCounter->Show(true);
    winCounter->TweenToValue(win, duration);
  }
  if (creditsCounter) {
    // The same choice as in SetCredits: plain credits unless the player has switched the label to
    // the denominated amount.
    const bool cash = !ShowDenom;
    creditsCounter->TweenToValue(cash ? CreditManager::Credits() : CreditManager::DenominatedCredits(), duration, cash,
                                 std::move(completion));
  } else if (completion) {
    completion();
  }
  // A round without a win still runs the counters and the completion, but stops before the stored
  // statistics.
  if (win < 1) return;
  const std::int64_t handsWon = engine::StoredSettings::GetInt64(HandsWonKey);
  // At the largest 64-bit value the count stays where it is instead of overflowing.
  if (handsWon < std::numeric_limits<std::int64_t>::max()) engine::StoredSettings::SetInt64(HandsWonKey, handsWon + 1);
  // In 64 bits: a large win at a large denomination passes the 32-bit range.
  const std::int64_t coins = CreditManager::GetCoinValueOfCredits(win, CreditManager::Denom());
  // Compared in coin value, not credits, so wins at different denominations rank fairly against
  // each other.
  if (engine::StoredSettings::GetInt64(BiggestWinKey) < coins) engine::StoredSettings::SetInt64(BiggestWinKey, coins);
  const KenoBetManager* bets = KenoBetManager::Instance();
  const std::int64_t totalBet = bets ? bets->TotalBet() : 0;
  // A win that exactly equals the multiple counts as big. With a total bet of 4, the threshold is
  // 4 times BigWinBetMultiple.
  isBigWin = static_cast<std::int64_t>(win) >= BigWinBetMultiple * totalBet;
  if (isBigWin) GameDialogs::OnBigWin();
}

void KenoGameInterface::ResetWin() {
  if (!winCounter) return;
  winCounter->Show(false);
  // Zeroed as well as hidden, so the last win is gone when Rollup shows the counter again.
  winCounter->SetValue(0);
}

void KenoGameInterface::ShowGameOver(bool show) {
  if (gameOverText) gameOverText->SetActive(show);
}

void KenoGameInterface::SetCredits() {
  // The round's win is stored as its draw begins; the balance shows it only by counting it up.
  State* state = ActiveState();
  // Without this test a credit change during the draw would give the result away early.
  // HoldsBalance can hold the balance back in other states too.
  if (dynamic_cast<State::Draw*>(state) || dynamic_cast<State::Rollup*>(state) || HoldsBalance() || !creditsCounter)
    return;
  if (ShowDenom)
    creditsCounter->SetValue(CreditManager::DenominatedCredits(), false);
  else
    creditsCounter->SetValue(CreditManager::Credits(), true);
}

void KenoGameInterface::EnableStartButton(bool enabled) {
  if (startButton) startButton->SetInteractable(enabled);
}

// Changes one button only, the first in betBtns whose type is either of the two. The order of the
// list decides, not the order of the arguments, and empty entries are skipped.
void KenoGameInterface::EnableFirstBetButtonOf(bool enabled, int typeA, int typeB) {
  for (BetButton* button : betBtns) {
    if (!button) continue;
    const int type = static_cast<int>(button->betType);
    if (type != typeA && type != typeB) continue;
    button->SetInteractable(enabled && !QuickPickRunning());
    return;
  }
}

void KenoGameInterface::EnableBetMaxButton(bool enabled) {
  EnableFirstBetButtonOf(enabled, static_cast<int>(BetButton::BetType::KenoBetMaxPerCard),
                         static_cast<int>(BetButton::BetType::BetMax));
}

void KenoGameInterface::EnableBetUpButton(bool enabled) {
  EnableFirstBetButtonOf(enabled, static_cast<int>(BetButton::BetType::KenoBetOnePerCard),
                         static_cast<int>(BetButton::BetType::BetOne));
}

void KenoGameInterface::CompleteRollup() {
  if (winCounter) winCounter->SkipTween(true);
  if (creditsCounter) creditsCounter->SkipTween(true);
}

void KenoGameInterface::CheckXpProgressBarSettings() {
  // Goes through instance_ and not this, so with no panel enabled the call does nothing.
  if (instance_ && instance_->xpProgressBar) instance_->xpProgressBar->SetActive(AppSettings::GameScreenXpProgressBar());
}

void KenoGameInterface::OnSetAutoplayActive(bool on) {
  Click();
  AutoPlayEnabled = on;
  if (!on) {
    // Switching off during the pause between rounds cancels the round that was about to start.
    if (autoPlay_.Running()) StopRoutine(autoPlay_);
    return;
  }
  // Switching on moves to the next state at once, without the pause; later rounds come from
  // ContinueAutoPlayWhenOn at each Pick.
  if (StateManager* machine = StateManager::_instance()) machine->BeginNextState();
}

void KenoGameInterface::StartPressed() {
  Click();
  BeginRound();
}

// The Pick state decides whether the round starts.
void KenoGameInterface::BeginRound() {
  if (StateManager* machine = StateManager::_instance()) machine->BeginNextState();
}

void KenoGameInterface::StartPressedWhileLocked() {
  // A press on the locked start button is remembered only while a quick pick runs, and only once:
  // further presses find the waiting routine and are dropped.
  if (!quickPick_.Running() || startAfterQuickPick_.Running() || KenoTutorialMode::IsActive()) return;
  Click();
  startAfterQuickPick_ = StartRoutine(StartAfterQuickPick(), "StartAfterQuickPick");
}

// The pick's own end makes start usable again, in the frame it ends, before this looks.
engine::Routine KenoGameInterface::StartAfterQuickPick() {
  co_await engine::While([this] { return quickPick_.Running(); });
  // The pick may end with start still locked, for example when the card has no bet, and then the
  // remembered press is dropped. It is also dropped under autoplay, which begins rounds by itself.
  if (startButton && startButton->interactable && !startButton->isAutoplaying) BeginRound();
}

void KenoGameInterface::CreditsLabelPressed() {
  Click();
  // During Draw or Rollup SetCredits returns early, so the new choice appears with the next
  // count-up or refresh.
  ShowDenom = !ShowDenom;
  SetCredits();
}

void KenoGameInterface::SpeedChanged(int index) {
  SetGameSpeedIndex(index);
  Click();
}

void KenoGameInterface::OptionsPressed() {
  StopAutoplay();
  Click();
  PushRefreshingCredits(GameDialogs::OpenSettings);
}

void KenoGameInterface::MoreGamesPressed() {
  Click();
  if (auto* audio = AudioController::Get<AppAudio>()) audio->MuteBackgroundMusic(false);
  // The interstitial is requested only when Open reports success.
  if (GameMenuSignals::Open()) {
    AdManager::ShowInterstitial("Home_Screen");
  }
}

void KenoGameInterface::LevelUp(int newLevel) {
  // Stopped first, so that autoplay does not begin rounds under the level-up dialog.
  StopAutoplay();
  PushRefreshingCredits(GameDialogs::OpenLevelUp);
  GameServiceManager::UpdatePlayerLevelLeaderboard(newLevel);
}

void KenoGameInterface::OnGameMenuStateChanged(bool open) {
  if (open) {
    StopAutoplay();
    return;
  }
  if (KenoTutorialMode::IsActive() || !HourlyBonusSystem::IsBonusReady()) return;
  // A pending call is dropped before a new one is made, so opening and closing the menu several
  // times within the delay still brings up a single dialog.
  CancelInvoke("LoadBonusReady");
  Invoke("LoadBonusReady", BonusReadyDelay, [] { DialogSystem::Push<BonusReadyDialog>(DialogSystem::OpenMethod::Stack); });
}
