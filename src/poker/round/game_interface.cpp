/*
 * Drives a poker screen's control panel: the round states call hooks that show, hide, enable or
 * disable controls, and button events run handlers that pass the press on to the state machine,
 * the dealer, the dialogs or the stored settings. The balance shown comes from CreditsTarget,
 * which chooses between contest score, credits and cash, and SetCredits stands back while a state
 * that presents a win owns the counter. Rollup leaves the win in previousWin, from which the next
 * idle phase makes its double-up offer. Awake publishes the panel, and Initialise must run before
 * the buttons react.
 */
#include "poker/round/game_interface.h"

#include "poker/round/evaluate.h"

#include <charconv>
#include <limits>
#include <string>

#include "economy/bonus_ready_dialog.h"
#include "economy/credit_manager.h"
#include "economy/hourly_bonus_system.h"
#include "economy/xp_manager.h"
#include "engine/rect_transform.h"
#include "engine/stored_settings.h"
#include "poker/core/stoplight_interface.h"
#include "poker/round/app_settings.h"
#include "poker/round/bet_denom_select_dialog.h"
#include "poker/round/game_dialogs.h"
#include "poker/round/tutorial.h"
#include "services/gameserver/contest_controller.h"
#include "services/gameserver/game_service_manager.h"
#include "shell/app_audio.h"
#include "shell/app_audio_settings.h"
#include "shell/dialog_button.h"
#include "shell/dialog_system.h"
#include "shell/game_config.h"
#include "shell/game_menu_signals.h"
#include "shell/log_manager.h"
#include "poker/round/bet_button.h"
#include "poker/round/bet_manager.h"
#include "poker/round/bonus_game.h"
#include "poker/round/credit_label_credit_counter.h"
#include "poker/round/deal.h"
#include "poker/round/dealer.h"
#include "poker/round/double_up_manager.h"
#include "poker/round/draw.h"
#include "poker/round/evaluate.h"
#include "poker/round/game_audio.h"
#include "poker/round/multi_stage_button.h"
#include "poker/round/rollup.h"
#include "poker/round/state_manager.h"
#include "services/gameserver/contest_controller.h"
#include "services/gameserver/game_service_manager.h"
#include "shell/app_audio.h"
#include "shell/app_audio_settings.h"
#include "shell/credit_counter.h"
#include "shell/dialog_system.h"
#include "shell/log_manager.h"

namespace {

// A missing session reads as a score of 0, so callers need no null check.
std::int64_t ContestScore() {
  const ContestSession* session = ContestController::CurrentSession();
  return session ? session->TotalWin() : 0;
}

// A missing configuration counts as another game, which keeps OfferDoubleUp from showing its
// button.
bool SinglePlayScreen() {
  const GameConfig* config = GameConfig::Instance();
  return config && config->game == Game::SinglePlay;
}

// One ready bonus of either kind is enough for OnGameMenuStateChanged to schedule the dialog.
bool BonusReady() { return HourlyBonusSystem::IsBonusReady() || HourlyBonusSystem::IsRateUsBonusReady(); }

// No advert service is connected to the game screens yet: no interstitial shows.
void ShowInterstitial(const char*) {}


void Click() {
  if (auto* audio = AudioController::Get<AppAudio>()) audio->PlayClick();
}

// Null without a state machine. The callers test the result with dynamic_cast, which turns null
// into no match, so such a panel acts as if no special state were active.
State* ActiveState() {
  const StateManager* machine = StateManager::_instance();
  return machine ? machine->ActiveState() : nullptr;
}

}  // namespace

// --- speed ---

std::int32_t GameInterface::GameSpeed() const {
  // With three table entries last is 2: a stored 4 gives 2, a stored 1 stays 1 and -1 gives 0. The
  // stored value itself is left alone, so a higher level chosen on a screen with a longer table
  // survives a visit here.
  const std::int32_t stored = engine::StoredSettings::GetInt(SpeedKey, 0);
  if (timeBetweenCards.empty() || stored < 0) return 0;
  const auto last = static_cast<std::int32_t>(timeBetweenCards.size()) - 1;
  return stored > last ? last : stored;
}

// Stores the level as given; GameSpeed limits it at each read.
void GameInterface::SetGameSpeed(std::int32_t level) { engine::StoredSettings::SetInt(SpeedKey, level); }

float GameInterface::TimeBetweenCard() const {
  if (timeBetweenCards.empty()) return 0;
  // GameSpeed lies between 0 and the last index once the table has entries, so the access needs no
  // further check.
  return timeBetweenCards[static_cast<std::size_t>(GameSpeed())];
}

// Goes by the interval, not the level: only an entry of exactly 0 is turbo, and 0.1 is not. An
// empty table is not turbo, although TimeBetweenCard answers 0 for it.
bool GameInterface::IsTurbo() {
  const GameInterface* panel = instance_;
  // The current speed's own entry: a panel may answer another interval in turbo.
  return panel && !panel->timeBetweenCards.empty() && panel->GameInterface::TimeBetweenCard() == 0.0f;
}

// Goes by the level, not the interval: the last entry is the maximum even when it is above 0, and
// a table with one entry is at its maximum from the start.
bool GameInterface::IsMaxSpeed() const {
  return !timeBetweenCards.empty() &&
         GameSpeed() == static_cast<std::int32_t>(timeBetweenCards.size()) - 1;
}

// --- life cycle ---

void GameInterface::Awake() { instance_ = this; }

void GameInterface::Start() { Initialise(); }

void GameInterface::OnDestroy() {
  // Another panel may have published itself since; its pointer must stay.
  if (instance_ == this) instance_ = nullptr;
}

// A stored denomination this screen does not offer (a damaged value, or one an older build
// offered) would show a balance the player cannot choose back: the default takes its place.
void GameInterface::CheckBetDenom() {
  const int denom = CreditManager::Denom();
  if (BetDenomSelectDialog::Offers(denom)) return;
  LogManager::LogError("Stored bet denomination " + std::to_string(denom) + " is not offered here; using " +
                       std::to_string(CreditManager::DefaultDenom()));
  CreditManager::SetDenom(CreditManager::DefaultDenom());
}

void GameInterface::Initialise() {
  // Dropping the old subscriptions first keeps a second call from running each handler twice per
  // press.
  wired_.clear();
  // Must come before any balance is shown: the credit form divides by the denomination, so a
  // stored 0 has to be gone by then.
  CheckBetDenom();
  // Both buttons wait for their state: IdleStateBegins enables deal, HoldStateBegins enables draw.
  SetInteractable(dealBtn, false);
  SetInteractable(drawBtn, false);
  // Skips a null button, so optional ones can be passed without a check. The subscription is kept
  // in wired_, which outlasts disabling the panel.
  auto wire = [this](engine::Button* button, std::function<void()> handler) {
    if (button) wired_.push_back(button->onClick.Subscribe(std::move(handler)));
  };
  wire(dealBtn, [this] { DealPressed(); });
  wire(drawBtn, [this] { DrawPressed(); });
  wire(jamBtn, [this] { JamPressed(); });
  wire(optionsBtn, [this] { OptionsPressed(); });
  wire(seePaysBtn, [this] { SeePaysPressed(); });
  wire(moreGamesBtn, [this] { MoreGamesPressed(); });
  wire(altMoreGamesBtn, [this] { MoreGamesPressed(); });

  if (creditsCounter) {
    // A first value only; SetCredits below puts the balance into the form the player has chosen,
    // unless the active state owns the counter.
    creditsCounter->SetValue(InContest() ? ContestScore() : CreditManager::Credits());
    creditsCounter->Show(true);
  }
  if (winCounter) winCounter->Show(false);

  if (speedBtn) {
    // Set before subscribing, so SpeedChanged, which stores the level and clicks, cannot run for
    // this first value.
    speedBtn->SetIndex(GameSpeed());
    wired_.push_back(speedBtn->stateChanged.Subscribe([this](std::int32_t index) { SpeedChanged(index); }));
    // The place given by the scene is kept before SetSpeedButtonPosition may move the button;
    // later calls restore it from here.
    if (const engine::RectTransform* rect = speedBtn->Object().Rect()) {
      const engine::Vector3 position = rect->LocalPosition();
      speedBtnDefaultLocalPos = {position.x, position.y};
    }
    SetSpeedButtonPosition();
  }
  if (volumeBtn) {
    volumeBtn->SetIndex(AppAudioSettings::Volume());
    wired_.push_back(volumeBtn->stateChanged.Subscribe([this](std::int32_t index) { VolumeChanged(index); }));
  }
  if (creditsCounter) {
    wire(creditsCounter->GetComponent<engine::Button>(), [this] { CreditsLabelPressed(); });
    // In a contest the counter shows the score and CreditsLabelPressed ignores the tap, so the
    // dialog button on it is switched off too.
    if (auto* dialogButton = creditsCounter->GetComponent<DialogButton>())
      dialogButton->SetEnabled(!InContest());
  }

  SetCredits();
  // The amount in the event is ignored, because SetCredits reads the balance anew and picks the
  // form.
  creditsChanged_ = CreditManager::onCreditsChange.Subscribe([this](std::int64_t) { SetCredits(); });
  wire(doubleUpBtn, [this] { DoubleUpPressed(); });
}

// These events come from outside the panel and are heard only while it is enabled. Clearing the
// list before filling it leaves one subscription per event however often the panel is enabled.
void GameInterface::OnEnable() {
  CheckTrainerSettings();
  enabled_.clear();
  enabled_.push_back(BetManager::onBetChanged.Subscribe([this] { SetBetCounter(); }));
  enabled_.push_back(GameMenuSignals::OnStateChanged().Subscribe([this](bool open) { OnGameMenuStateChanged(open); }));
  enabled_.push_back(XPManager::LevelChanged.Subscribe([this](int level) { LevelUp(level); }));
  enabled_.push_back(ContestController::OnCashOut().Subscribe([this] { OnContestCashOut(); }));
}

void GameInterface::OnDisable() { enabled_.clear(); }

// --- round hooks ---

void GameInterface::IdleStateBegins() {
  SetShown(dealBtn, true);
  SetInteractable(dealBtn, true);
  SetShown(drawBtn, false);
  SetShown(jamBtn, false);
  SetInteractable(moreGamesBtn, true);
  SetInteractable(altMoreGamesBtn, true);
  // In a tutorial the button is left as it is, so it stays off once IdleStateEnds has disabled it.
  if (!tutorialActive) SetInteractable(betDenomBtn, true);
  SetShown(gameOverText, true);
  if (speedBtn) {
    SetInteractable(speedBtn->Btn, true);
    // A contest may have begun or ended since the last idle phase, and the button's place depends
    // on that.
    SetSpeedButtonPosition();
  }
  SetInteractable(optionsBtn, true);
  SetBetButtonsInteractable(true);
  CheckTrainerSettings();
  CheckXpProgressBarSettings();
  SetInteractable(buyButton, true);
  // Has to follow SetBetButtonsInteractable, because an offer disables the second bet button
  // again.
  OfferDoubleUp();
}

void GameInterface::IdleStateEnds() {
  SetInteractable(dealBtn, false);
  SetInteractable(moreGamesBtn, false);
  SetInteractable(altMoreGamesBtn, false);
  SetInteractable(betDenomBtn, false);
  SetInteractable(optionsBtn, false);
  if (speedBtn) SetInteractable(speedBtn->Btn, false);
  SetShown(gameOverText, false);
  SetCredits();
  ResetWin();
  SetBetButtonsInteractable(false);
  SetInteractable(buyButton, false);
  // An offer the player did not take ends here; previousWin keeps its value until Rollup or
  // DoubleUpPressed changes it.
  HideDoubleUp();
}

void GameInterface::DealStateBegins() {
  // The menu button stays off through deal, hold and draw; DrawStateEnds turns it on again.
  SetPortraitMenuButtonActive(false);
  SetShown(jamBtn, true);
}

void GameInterface::HoldStateBegins() {
  SetShown(dealBtn, false);
  SetShown(drawBtn, true);
  SetInteractable(drawBtn, true);
  // JamPressed has nothing to finish while the player chooses cards, so its button goes until
  // DrawStateBegins.
  SetShown(jamBtn, false);
}

// Disabling at once keeps another press from moving the state machine on again; the button stays
// visible until IdleStateBegins hides it.
void GameInterface::HoldStateEnds() { SetInteractable(drawBtn, false); }

void GameInterface::DrawStateBegins() { SetShown(jamBtn, true); }

void GameInterface::DrawStateEnds() {
  SetPortraitMenuButtonActive(true);
  SetShown(jamBtn, false);
}

// DrawStateEnds has hidden the button, so it is shown again; the next idle phase hides it.
void GameInterface::RollupStateBegins() { SetShown(jamBtn, true); }

// The completion travels with the credits counter's tween. Without that counter it runs at once,
// so a round waiting for it still goes on.
void GameInterface::Rollup(std::int32_t win, float duration, std::function<void()> completionCallback,
                           std::int64_t coinsShownLater) {
  if (winCounter) {
    winCounter->Show(true);
    winCounter->TweenToValue(win, duration);
  }
  if (creditsCounter) {
    bool cash = false;
    const std::int64_t target = CreditsTarget(cash, coinsShownLater);
    creditsCounter->TweenToValue(target, duration, cash, std::move(completionCallback));
  } else if (completionCallback) {
    completionCallback();
  }
  // Cleared first, so a loss or a win in bonus mode leaves no older win to offer.
  previousWin = 0;
  if (win > 0) {
    const StateManager* machine = StateManager::_instance();
    // A win in bonus mode is not offered for doubling, but it still enters the statistics below.
    if (!(machine && machine->isBonusGame)) previousWin = win;
    const std::int64_t handsWon = engine::StoredSettings::GetInt64(HandsWonKey);
    // Stops at the largest 64-bit value, where adding 1 would overflow.
    if (handsWon < std::numeric_limits<std::int64_t>::max()) engine::StoredSettings::SetInt64(HandsWonKey, handsWon + 1);
    // Compared in coins, so wins at different denominations can be ranked: 10 credits at 25 are
    // 250 coins and beat 200 credits at 1.
    const std::int64_t coins = CreditManager::GetCoinValueOfCredits(win, GetBetDenom());
    if (engine::StoredSettings::GetInt64(BiggestWinKey) < coins) engine::StoredSettings::SetInt64(BiggestWinKey, coins);
    // A tutorial round asks for no rating and offers no double-up.
    if (tutorialActive) return;
    const BetManager* bets = BetManager::_instance();
    const std::int64_t totalBet = bets ? bets->GetTotalBet() : 0;
    // With a total bet of 5 the threshold is 25 * 5 = 125 credits: 125 counts as big, 124 does
    // not.
    if (static_cast<std::int64_t>(win) >= BigWinBetMultiple * totalBet) GameDialogs::OnBigWin();
  }
  // Also reached after a loss, with previousWin at 0, so the double-up manager does not keep an
  // older win.
  HandWinToDoubleUp();
}

void GameInterface::HandWinToDoubleUp() const {
  // Needs both the screen's own flag and the player's setting.
  if (!doubleUpEnabled || !AppSettings::DoubleUp()) return;
  if (DoubleUpManager* doubleUp = DoubleUpManager::_instance()) doubleUp->SetPreviousGameWinnings(previousWin);
}

void GameInterface::CompleteRollup() {
  // Both counts jump to their targets. The completion given to Rollup rides on the credits count,
  // so it can run inside this call.
  if (winCounter) winCounter->SkipTween(true);
  if (creditsCounter) creditsCounter->SkipTween(true);
}

// --- buttons ---

void GameInterface::DealPressed() {
  ButtonPressed();
  // The press names no target state: the machine simply leaves the current one. That is why the
  // hooks must enable this button only while idle.
  if (StateManager* machine = StateManager::_instance()) machine->BeginNextState();
}

void GameInterface::DrawPressed() {
  ButtonPressed();
  if (StateManager* machine = StateManager::_instance()) machine->BeginNextState();
}

void GameInterface::JamPressed() {
  State* state = ActiveState();
  Dealer* dealer = Dealer::_instance();
  if (dynamic_cast<States::Deal*>(state)) {
    if (dealer) dealer->DealInstantly();
  } else if (dynamic_cast<States::Draw*>(state)) {
    if (dealer) dealer->DrawInstantly();
  } else if (dynamic_cast<States::Rollup*>(state)) {
    // Landing the credits count also runs the completion given to Rollup. The roll-up sound has a
    // length of its own and must be ended separately.
    if (creditsCounter) creditsCounter->SkipTween(true);
    if (winCounter) winCounter->SkipTween(true);
    if (auto* audio = AudioController::Get<GameAudio>()) audio->FinishRollup();
  }
}

void GameInterface::OptionsPressed() {
  ButtonPressed();
  // The callback sees the dialog before it opens, so the close handler is in place however soon
  // the player closes it. dialogClosed_ keeps that subscription alive.
  GameDialogs::OpenSettings([this](Dialog& dialog) {
    dialogClosed_ = dialog.OnClose.Subscribe([this] { OnSettingsClosed(); });
  });
}

void GameInterface::SeePaysPressed() { ButtonPressed(); }

void GameInterface::MoreGamesPressed() {
  ButtonPressed();
  // In a contest the button leads to the contest menu, and the music and game menu below are left
  // untouched.
  if (InContest()) {
    ContestController::LoadContestMenu();
    return;
  }
  if (auto* audio = AudioController::Get<AppAudio>()) audio->MuteBackgroundMusic(false);
  if (GameMenuSignals::Open()) {
    ShowInterstitial(InterstitialPlacement);
  }
}

void GameInterface::CreditsLabelPressed() {
  // Tested before the click, so a tap on the contest score is silent as well as without effect.
  if (InContest()) return;
  ButtonPressed();
  ShowDenom = !ShowDenom;
  // Shows the other form at once: 10'000 coins at denomination 25 read as 400 credits or as
  // $100.00.
  SetCredits();
}

void GameInterface::DoubleUpPressed() {
  ButtonPressed();
  doubleUpSetActive = true;
  HideDoubleUp();
  // Asked again, since either may have changed after the offer was shown.
  if (!AppSettings::DoubleUp() || InContest()) return;
  if (DoubleUpManager* doubleUp = DoubleUpManager::_instance()) doubleUp->SetGameActive(true);
  // The manager already has the amount from HandWinToDoubleUp; clearing it here keeps the next
  // idle phase from offering the same win twice.
  previousWin = 0;
}

void GameInterface::SpeedChanged(std::int32_t index) {
  SetGameSpeed(index);
  ButtonPressed();
}

void GameInterface::VolumeChanged(std::int32_t index) {
  AppAudioSettings::SetVolume(index);
  ButtonPressed();
}

void GameInterface::BuyPressed() {
  ButtonPressed();
  DialogSystem::OpenPurchaseDialog(BuyPlacement);
}

void GameInterface::BetDenomPressed() {
  ButtonPressed();
  DialogSystem::Push<BetDenomSelectDialog>(DialogSystem::OpenMethod::Stack,
                                           [this](BetDenomSelectDialog& dialog) {
    dialogClosed_ = dialog.OnClose.Subscribe([this] { OnBetDenomClosed(); });
  });
}

void GameInterface::ButtonPressed() { Click(); }

// --- displays ---

void GameInterface::ActivateTutorial() {
  // Set before the tutorial starts, because the flag changes the panel's behaviour: Rollup asks
  // for no rating, IdleStateBegins leaves the denomination button alone and LoadBonusReady opens
  // nothing.
  tutorialActive = true;
  if (tutorial) {
    tutorial->Object().SetActive(true);
    tutorial->StartTutorial();
  }
}

void GameInterface::DeactivateTutorial() {
  tutorialActive = false;
  if (tutorial) tutorial->Object().SetActive(false);
}

void GameInterface::ResetWin() {
  if (!winCounter) return;
  winCounter->Show(false);
  winCounter->SetValue(0);
}

// A new bet makes the last win out of date, so its counter goes too. Without a bet manager the
// text reads BET 0.
void GameInterface::SetBetCounter() {
  ResetWin();
  const BetManager* bets = BetManager::_instance();
  if (betCounter) betCounter->SetText("BET " + std::to_string(bets ? bets->GetTotalBet() : 0));
}

// A contest puts the speed button in the options button's place; otherwise, or without an options
// button, it returns to its default. Initialise must have stored that default first, or the button
// would land at 0, 0.
void GameInterface::SetSpeedButtonPosition() {
  if (!speedBtn) return;
  engine::RectTransform* rect = speedBtn->Object().Rect();
  if (!rect) return;
  const engine::RectTransform* options = optionsBtn ? optionsBtn->Object().Rect() : nullptr;
  if (InContest() && options)
    rect->SetLocalPosition(options->LocalPosition());
  else
    rect->SetLocalPosition({speedBtnDefaultLocalPos.x, speedBtnDefaultLocalPos.y, 0});
}

// Sets cashForm when the result is to be written as money. A contest score comes first and ignores
// both ShowDenom and coinsShownLater.
std::int64_t GameInterface::CreditsTarget(bool& cashForm, std::int64_t coinsShownLater) const {
  cashForm = false;
  if (InContest()) return ContestScore();
  // With 10'000 coins, 500 of them shown later and denomination 25, the target is 9'500 coins, or
  // 380 in credit form.
  const std::int64_t coins = CreditManager::Credits() - coinsShownLater;
  if (ShowDenom) return CreditManager::GetCreditValueOfCoins(coins);
  cashForm = true;
  return coins;
}

// A call made while another state owns the counter is dropped, not queued; the counter catches up
// through Rollup's target or the next call.
void GameInterface::SetCredits() {
  State* state = ActiveState();
  // A running roll-up owns the counter until it lands; the win is credited during the draw or
  // the evaluation already, and the counter shows it only by counting up.
  if (dynamic_cast<States::Rollup*>(state) || dynamic_cast<BonusGame*>(state) || dynamic_cast<Evaluate*>(state) ||
      dynamic_cast<States::Draw*>(state))
    return;
  if (!creditsCounter) return;
  bool cash = false;
  const std::int64_t value = CreditsTarget(cash);
  creditsCounter->SetValue(value, cash);
}

void GameInterface::CheckTrainerSettings() {
  StoplightInterface* trainer = StoplightInterface::_instance();
  // Leaves before infoTargets is touched, so those stay as they are on a screen without a trainer.
  if (!trainer) return;
  const bool on = AppSettings::GoldTrainer();
  trainer->Object().SetActive(on);
  if (on)
    trainer->ArrangeTrainerDisplay();
  else
    trainer->HideTrainerDisplay();
  SetShown(infoTargets, on);
}

void GameInterface::CheckXpProgressBarSettings() {
  // Static, so it reaches the open screen through the published panel; with none open there is
  // nothing to do. A contest hides the bars whatever the setting says.
  const GameInterface* panel = instance_;
  if (!panel) return;
  const bool shown = AppSettings::GameScreenXpProgressBar() && !InContest();
  SetShown(panel->xpProgressBar, shown);
  SetShown(panel->altXPProgressBar, shown);
}

bool GameInterface::HasXpProgressBar() { return instance_ && (instance_->xpProgressBar || instance_->altXPProgressBar); }

void GameInterface::SetPortraitMenuButtonActive(bool setActive) {
  if (!portraitMenuButton) return;
  portraitMenuButton->interactable = setActive;
  if (auto* label = portraitMenuButton->Object().GetComponentInChildren<engine::Text>(true))
    label->SetEnabled(setActive);
}

int GameInterface::GetBetDenom() { return CreditManager::Denom(); }

// The result is the key SetBetDenomAmount compares with sprite names, so both must use the same
// spelling: 99 gives 99c, 100 gives $1.
std::string GameInterface::DenomImageName(int denom) {
  return denom < 100 ? std::to_string(denom) + "c" : "$" + std::to_string(denom / 100);
}

void GameInterface::SetBetDenomAmount() {
  if (!betDenomImage) return;
  const std::string name = DenomImageName(GetBetDenom());
  // The loop runs to the end, so of two sprites with the same name the last one counts. Without a
  // match the current image stays.
  std::shared_ptr<const engine::Sprite> match;
  for (const auto& sprite : denomImages)
    if (sprite && sprite->name == name) match = sprite;
  if (match) betDenomImage->sprite = match;
}

void GameInterface::LevelUp(int newLevel) {
  GameDialogs::OpenLevelUp();
  // Reached even when GameDialogs has no opener and no dialog appears.
  GameServiceManager::UpdatePlayerLevelLeaderboard(newLevel);
}

void GameInterface::LoadBonusReady() {
  // A tutorial may have begun during the delay before this call, so the flag is looked at again.
  if (tutorialActive) return;
  _hasLoadedBonusReadyDialog = true;
  DialogSystem::Push<BonusReadyDialog>(DialogSystem::OpenMethod::Stack);
}

void GameInterface::OnGameMenuStateChanged(bool open) {
  CheckTrainerSettings();
  if (open) {
    _hasLoadedBonusReadyDialog = false;
  } else {
    // The balance or the contest state may have changed while the menu was open.
    SetCredits();
    const bool inContest = InContest();
    if (!inContest && (!tutorialActive || _hasLoadedBonusReadyDialog) && BonusReady()) {
      // Replaces a pending call, so closing the menu twice within the delay opens one dialog. The
      // cancel goes by name, so both strings must stay equal.
      CancelInvoke("LoadBonusReady");
      Invoke("LoadBonusReady", BonusReadyDelay, [this] { LoadBonusReady(); });
    }
    // Contest play hides the bet buttons; closing the menu outside a contest brings them back.
    for (BetButton* button : betBtns)
      if (button) button->Object().SetActive(!inContest);
  }
  // An offer does not outlast a visit to the menu; the next idle phase can make it again.
  HideDoubleUp();
}

// The button's place depends on InContest, so it is worked out anew when a contest pays out.
void GameInterface::OnContestCashOut() { SetSpeedButtonPosition(); }

void GameInterface::OnSettingsClosed() {
  CheckTrainerSettings();
  SetCredits();
}

// Runs on closing, whatever was chosen. The credits need a refresh because the same 10'000 coins
// are 400 credits at 25 but 100 at 100.
void GameInterface::OnBetDenomClosed() {
  SetBetDenomAmount();
  SetCredits();
}

// --- helpers ---

bool GameInterface::InContest() { return ContestController::InContest(); }

// Accepts null, as the SetShown overloads do, so the hooks can name optional controls without
// checks. This one leaves the button visible; SetShown switches its whole object.
void GameInterface::SetInteractable(engine::Button* button, bool interactable) {
  if (button) button->interactable = interactable;
}

void GameInterface::SetShown(engine::Button* button, bool shown) {
  if (button) button->Object().SetActive(shown);
}

void GameInterface::SetShown(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void GameInterface::SetBetButtonsInteractable(bool interactable) {
  for (BetButton* button : betBtns)
    if (button) button->SetInteractable(interactable);
}

void GameInterface::HideDoubleUp() {
  if (!doubleUpBtn) return;
  doubleUpBtn->Object().SetActive(false);
  doubleUpBtn->interactable = false;
}

void GameInterface::OfferDoubleUp() {
  if (!doubleUpBtn) return;
  // Hidden first, so a failed condition below leaves no earlier offer on screen.
  HideDoubleUp();
  if (!(SinglePlayScreen() && AppSettings::DoubleUp() && previousWin >= 1)) return;
  doubleUpBtn->Object().SetActive(true);
  doubleUpBtn->interactable = true;
  // The second bet button would take the win's place; it waits while the offer stands.
  if (betBtns.size() > 1 && betBtns[1]) betBtns[1]->SetInteractable(false);
}
