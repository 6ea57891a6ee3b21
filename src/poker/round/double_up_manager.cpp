/*
 * Moves a double-up stake out of the balance and the winnings back in, and switches the main
 * machine in and out of its bonus slot. The stake leaves once, in SetInitialBonusGameState;
 * OnNoClicked pays the dealer's TotalWinnings. In between, a stored record holds the coins in
 * play, and it is changed inside the same settings transaction as the balance. Amounts in credits
 * are valued at the denomination caught by SetPreviousGameWinnings, so that call has to come
 * before a game is entered.
 */
#include "poker/round/double_up_manager.h"

#include <fmt/format.h>

#include "economy/credit_manager.h"
#include "engine/scene_object.h"
#include "engine/stored_settings.h"
#include "poker/round/bonus_game.h"
#include "poker/round/credit_label_credit_counter.h"
#include "poker/round/double_up_dealer.h"
#include "poker/round/double_up_state_manager.h"
#include "poker/round/game_interface.h"
#include "poker/round/idle.h"
#include "poker/round/rollup.h"
#include "poker/round/settings_events.h"
#include "poker/round/state_manager.h"
#include "services/telemetry/velkrin.h"
#include "shell/log_manager.h"

void DoubleUpManager::Awake() { instance_ = this; }

void DoubleUpManager::OnEnable() {
  if (SettingsEvents* settings = SettingsEvents::Instance())
    seasonalCardBack_ = settings->OnSeasonalCardBackChanged.Subscribe(
        [this](bool enabled) { OnSeasonalCardBackChanged(enabled); });
}

void DoubleUpManager::OnDisable() { seasonalCardBack_.Reset(); }

void DoubleUpManager::OnDestroy() {
  // A newer manager that has already published itself stays published.
  if (instance_ == this) instance_ = nullptr;
}

void DoubleUpManager::SetGameActive(bool active) {
  StateManager* main = MainGameStateManager;
  if (!main) LogManager::LogError("Double-up game has no main state machine");
  if (active) {
    if (!main) return;
    // Raised before Idle is left, so that the state change already runs as a bonus game.
    main->SetBonusGameActive(true);
    if (!main->BeginState<BonusGame>()) {
      // Idle refused and explains itself; the round stays an ordinary round that takes its bet.
      main->SetBonusGameActive(false);
      if (GameInterface* panel = GameInterface::_instance()) panel->SetDoubleUpActiveTracker(false);
      return;
    }
  } else if (main) {
    main->BeginState<States::Rollup>();
  }
  ShowPanel(active);
}

void DoubleUpManager::SetPreviousGameWinnings(std::int32_t winnings) {
  previousGameWinnings = winnings;
  // A later change of denomination leaves the offer alone: 40 credits won at 1 stay 40 coins at 5.
  stakeDenom_ = CreditManager::Denom();
}

std::int64_t DoubleUpManager::CoinValueOf(std::int32_t credits) const {
  return CreditManager::GetCoinValueOfCredits(credits, stakeDenom_);
}

bool DoubleUpManager::SetInitialBonusGameState() {
  const DoubleUpDealer* dealer = DoubleUpDealer::_instance();
  // Without a dealer the win noted by SetPreviousGameWinnings is the stake.
  const std::int64_t coins = CoinValueOf(dealer ? dealer->InitialCreditsWon : previousGameWinnings);
  if (coins < 0 || CreditManager::Credits() < coins) {
    LogManager::LogWarning(fmt::format("Double-up stake of {} coins refused: the balance is {}", coins,
                                       CreditManager::Credits()));
    return false;
  }
  if (!DeductStake(coins)) return false;
  GameInterface* panel = GameInterface::_instance();
  if (panel && panel->creditsCounter)
    panel->creditsCounter->SetValue(CreditManager::DenominatedCredits(), false);
  return true;
}

bool DoubleUpManager::DeductStake(std::int64_t coins) {
  // The balance moves in credits of the current denomination; a stake fixed at another
  // denomination is taken only when it converts exactly.
  const int denom = CreditManager::Denom();
  // The zero check comes first because the remainder would divide by it. At 5, 40 coins become 8
  // credits, while 42 are refused.
  if (denom <= 0 || coins % denom != 0) {
    LogManager::LogWarning(fmt::format(
        "Double-up stake of {} coins refused: not a whole number of credits at {}", coins, denom));
    return false;
  }
  // Lives to the end of the function, so it spans both the deduction and the record.
  engine::StoredSettings::Transaction transaction;
  CreditManager::DeductCredits(coins / denom);
  RecordStakeInPlay(coins);
  return true;
}

void DoubleUpManager::RecordStakeInPlay(std::int64_t coins) {
  // Zero or less removes the key, so a stored key means a game is still in play.
  if (coins > 0)
    engine::StoredSettings::SetInt64(StakeInPlayKey, coins);
  else
    engine::StoredSettings::DeleteKey(StakeInPlayKey);
}

void DoubleUpManager::RefundStakeInPlay() {
  if (!engine::StoredSettings::HasKey(StakeInPlayKey)) return;
  // Empty when the value cannot be read as a number; the key is deleted below in that case too, so
  // it is reported once and not at every start.
  const auto coins = engine::StoredSettings::TryGetInt64(StakeInPlayKey);
  engine::StoredSettings::Transaction transaction;
  if (coins && *coins > 0) {
    CreditManager::AddCoins(*coins);
    LogManager::LogError(fmt::format("A double-up game left {} coins in play; paid back", *coins));
  } else {
    LogManager::LogError("The stored double-up stake is not a number of coins; dropped");
  }
  engine::StoredSettings::DeleteKey(StakeInPlayKey);
}

void DoubleUpManager::OnYesClicked() {
  if (DoubleUpDealer* dealer = DoubleUpDealer::_instance()) {
    dealer->cardClicked = false;
    ++dealer->RoundsPlayed;
    dealer->TotalWinnings = 0;
  }
  if (DoubleUpStateManager* machine = DoubleUpStateManager::_doubleUpInstance())
    machine->BeginNextState();
}

void DoubleUpManager::OnNoClicked() {
  DoubleUpDealer* dealer = DoubleUpDealer::_instance();
  if (dealer) {
    const std::int32_t payout = dealer->TotalWinnings;
    // Comes after the payout is read, because it overwrites it; the roll-up started below finds
    // the final stake here.
    dealer->TotalWinnings = dealer->currentGameWinnings;
    engine::StoredSettings::Transaction transaction;
    if (payout > 0) CreditManager::AddCoins(CoinValueOf(payout));
    RecordStakeInPlay(0);
    Velkrin::LogDoubleUpGame(dealer->InitialCreditsWon, dealer->RoundsPlayed, payout);
  }
  SetGameActive(false);
}

void DoubleUpManager::DeclineOnFirstGame() {
  if (StateManager* main = MainGameStateManager) {
    // No stake has been taken yet, so the round goes straight to Idle, with no payout, log entry
    // or roll-up.
    main->SetBonusGameActive(false);
    main->BeginState<Idle>();
  }
  ShowPanel(false);
}

void DoubleUpManager::OnSeasonalCardBackChanged(bool enabled) { seasonalCardBackEnabled = enabled; }

void DoubleUpManager::ShowPanel(bool show) {
  if (gameContainer) gameContainer->SetActive(show);
}
