/*
 * Decides when the game screen's pay grid is recomputed and when its top award shows the
 * progressive jackpot instead of the ordinary pay. Progressive events and the start of Idle or
 * Deal lead to UpdateValues. The _progressiveEnabled flag links the two halves: OnEnable and the
 * event handler write it, and the label and pay overrides read it.
 */
#include "poker/round/game_see_pays_table.h"

#include "economy/progressive_manager.h"
#include "poker/core/paytable_controller.h"
#include "poker/round/bet_manager.h"
#include "poker/round/deal.h"
#include "poker/round/dealer.h"
#include "poker/round/hold.h"
#include "poker/round/idle.h"
#include "poker/round/poker_jackpot_text.h"
#include "services/gameserver/contest_controller.h"

namespace {

constexpr std::int32_t kDefaultMaximumBetPerHand = 5;

}  // namespace

bool GameSeePaysTable::ProgressiveAllowed() {
  return ProgressiveManager::Enabled() && !ContestController::InContest();
}

void GameSeePaysTable::OnEnable() {
  SeePaysTable::OnEnable();
  activePot_ = ProgressiveManager::onActivePotChanged().Subscribe(
      [this](std::int64_t) { OnActivePotUpdated(); });
  progressiveEnabled_ = ProgressiveManager::onProgressiveEnabledChanged().Subscribe(
      [this](bool enabled) { OnProgressiveEnabled(enabled); });
  // Sets the starting value directly, so the flag is right before any event arrives.
  _progressiveEnabled = ProgressiveAllowed();
}

void GameSeePaysTable::OnDisable() {
  SeePaysTable::OnDisable();
  activePot_.Reset();
  progressiveEnabled_.Reset();
}

void GameSeePaysTable::OnActivePotUpdated() { UpdateValues(); }

void GameSeePaysTable::OnProgressiveEnabled(bool enabled) {
  // The contest test is repeated here, so an enabling event during a contest still leaves the flag
  // false.
  _progressiveEnabled = enabled && ProgressiveAllowed();
  UpdateValues();
}

void GameSeePaysTable::StateBegins(State* state) {
  // Idle refreshes the pays without clearing flashing here; Deal, Hold and a bet change clear it.
  if (dynamic_cast<Idle*>(state)) {
    UpdateValues();
  } else if (dynamic_cast<States::Deal*>(state)) {
    UpdateValues();
    flashing = false;
  } else if (dynamic_cast<Hold*>(state)) {
    flashing = false;
  }
}

void GameSeePaysTable::OnBetChanged() {
  UpdateHighlight();
  flashing = false;
}

std::string GameSeePaysTable::GetLabelText(EvalType eval, bool isBetMax) {
  std::string label = SeePaysTable::GetLabelText(eval, isBetMax);
  if (_progressiveEnabled && isBetMax && eval == PaytableController::TopAwardEval() &&
      ProgressiveManager::ActivePotExists())
    label += " + Progressive Jackpot";
  return label;
}

std::string GameSeePaysTable::GetPayTextFor(int col, const PaytableItem& item, bool isBetMax) {
  const BetManager* bets = BetManager::_instance();
  const std::int32_t maximumBet = bets ? bets->maximumBetPerHand : kDefaultMaximumBetPerHand;
  const Dealer* dealer = Dealer::_instance();
  const bool singleHand = !dealer || dealer->NumHands() == 1;
  // Columns count from 0, so with a maximum bet of 5 the jackpot can appear from col 4 on. With
  // several hands isBetMax must be true as well; a missing dealer counts as a single hand.
  if (item.eval == PaytableController::TopAwardEval() && col >= maximumBet - 1 &&
      (isBetMax || singleHand) && _progressiveEnabled && ProgressiveManager::ActivePotExists())
    return PokerJackpotText::Formatted();
  return SeePaysTable::GetPayTextFor(col, item, isBetMax);
}
