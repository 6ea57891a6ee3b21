/*
 * Keeps the multi-card control panel in step with the game by recomputing which buttons are usable
 * whenever the view, a bet, the spots or the game state changes. Most handlers branch on
 * ShownCard: a card means the single view, null means the all-cards view. SetStartButtonState
 * decides on start from all cards, so handlers that change bets or spots end by calling it.
 */
#include "keno/engine/multi_keno_game_interface.h"

#include <algorithm>

#include "keno/engine/keno_bet_manager.h"
#include "keno/engine/keno_card_display_controller.h"
#include "keno/engine/keno_game.h"
#include "shell/app_audio.h"
#include "shell/audio_controller.h"

namespace {

void Click() {
  if (auto* audio = AudioController::Get<AppAudio>()) audio->PlayClick();
}

KenoCard* ShownCard() {
  const KenoGame* game = KenoGame::Instance();
  return game ? game->ActiveCard() : nullptr;
}

int MinimumPicks() {
  const KenoGame* game = KenoGame::Instance();
  return game ? game->minimumPicks : 2;
}

}  // namespace

bool MultiKenoGameInterface::OverviewBoardActive() const { return ShownCard() == nullptr; }

bool MultiKenoGameInterface::BetIsMax() {
  const KenoBetManager* bets = KenoBetManager::Instance();
  return bets && bets->IsBetMax();
}

void MultiKenoGameInterface::OnEnable() {
  KenoGameInterface::OnEnable();
  views_.push_back(KenoGame::OnDisplayCard.Subscribe([this](KenoCard* card) { OnDisplayCard(card); }));
  views_.push_back(KenoGame::OnDisplayOverview.Subscribe([this] { OnDisplayOverview(); }));
}

void MultiKenoGameInterface::OnDisable() {
  KenoGameInterface::OnDisable();
  // OnEnable appends to this list each time, so it is emptied here; otherwise each new enable
  // would add another pair of handlers.
  views_.clear();
}

void MultiKenoGameInterface::SetInfoButtonsUsable(bool usable) {
  if (paysBtn) paysBtn->interactable = usable;
  if (helpBtn) helpBtn->interactable = usable;
}

void MultiKenoGameInterface::OnDisplayCard(KenoCard* card) {
  if (!card) return;
  // At the maximum the bet buttons stay usable until the card's bet has changed; below the maximum
  // they are usable either way.
  EnableBetButtons(!BetIsMax() || !card->HasBetChanged);
  EnableQuickPickButton(card->Bet > 0);
  EnableEraseButton(card->Picked() > 0);
  SetBetCounter();
}

void MultiKenoGameInterface::OnDisplayOverview() {
  EnableQuickPickButton(enableMultiQuickPick);
  EnableEraseButton(enableMultiQuickPick);
  const KenoBetManager* bets = KenoBetManager::Instance();
  EnableBetButtons(!BetIsMax() || (bets && !bets->HasBetChanged));
  // Must follow EnableBetButtons, which may just have switched bet up off at the maximum; with
  // rollover it stays usable there.
  if (enableBetRollover) EnableBetUpButton(true);
  SetBetCounter();
}

void MultiKenoGameInterface::SetStartButtonState() {
  const KenoBetManager* bets = KenoBetManager::Instance();
  const KenoGame* game = KenoGame::Instance();
  // A card without a bet never blocks start. With a minimum of 2, bets 1 and 0 with spots 2 and 0
  // allow it; bets 1 and 1 with spots 2 and 1 do not.
  bool usable = bets && game && bets->TotalBet() >= 1;
  if (usable)
    usable = std::all_of(game->Cards.begin(), game->Cards.end(),
                         [](const auto& card) { return card->Bet < 1 || card->Picked() >= MinimumPicks(); });
  EnableStartButton(usable);
}

void MultiKenoGameInterface::OnPickStateBegins() {
  SetStartButtonState();
  EnableEraseButton(enableMultiQuickPick);
  EnableQuickPickButton(enableMultiQuickPick);
  SetOthersUsable(true);
  SetInfoButtonsUsable(true);
  EnableBetButtons(true);
  ShowGameOverAfterAGame();
  ContinueAutoPlayWhenOn();
}

void MultiKenoGameInterface::OnBetChanged() {
  if (const KenoCard* card = ShownCard()) {
    if (card->Bet > 0) {
      EnableQuickPickButton(true);
      if (card->Picked() >= MinimumPicks()) EnableEraseButton(true);
    }
    if (BetIsMax()) EnableBetButtons(false);
  } else if (BetIsMax()) {
    EnableBetMaxButton(false);
    EnableEraseButton(false);
    EnableStartButton(false);
    EnableQuickPickButton(false);
  } else {
    EnableBetMaxButton(true);
  }
  // Runs after the branches, so its decision on start is the one that stands, also at the maximum
  // in the all-cards view.
  SetStartButtonState();
  SetBetCounter();
}

void MultiKenoGameInterface::UpdatePickCount(int picks) {
  const KenoCardDisplayController* board = KenoCardDisplayController::Instance();
  // RunQuickPick has locked the buttons, and handling each spot as it lands would unlock erase and
  // start in the middle of the pick; its completion refreshes them instead.
  if (!ShownCard() || (board && board->IsQuickPicking)) return;
  if (picks > 0) EnableEraseButton(true);
  SetStartButtonState();
}

void MultiKenoGameInterface::ErasePressed() {
  KenoGameInterface::ErasePressed();
  SetStartButtonState();
}

void MultiKenoGameInterface::QuickPickPressed() {
  KenoCardDisplayController* board = KenoCardDisplayController::Instance();
  if (!board || board->IsQuickPicking) return;
  StopAutoplay();
  Click();
  RunQuickPick(*board);
}

void MultiKenoGameInterface::RunQuickPick(KenoCardDisplayController& board) {
  EnableQuickPickButton(false);
  EnableEraseButton(false);
  EnableStartButton(false);
  // OnBetChanged comes last because it may take back what was just unlocked: in the all-cards view
  // at the maximum bet, erase and quick pick end up off again.
  RunBoardQuickPick(board.QuickPick([this] {
    EnableQuickPickButton(true);
    EnableEraseButton(true);
    SetStartButtonState();
    OnBetChanged();
  }));
}

void MultiKenoGameInterface::SetCardBetCounter(const KenoCard& card, const char* separator) {
  // The base version runs first, so the card form written below replaces whatever counter text it
  // leaves.
  KenoGameInterface::SetBetCounter();
  if (betCounter) betCounter->text = betCounterPrefix + card.GetLetterIdentifier() + separator + std::to_string(card.Bet);
}

void MultiKenoGameInterface::SetBetCounter() {
  if (const KenoCard* card = ShownCard()) {
    SetCardBetCounter(*card, "\n");
    return;
  }
  ResetWin();
  const KenoBetManager* bets = KenoBetManager::Instance();
  if (betCounter) betCounter->text = betCounterPrefix + std::to_string(bets ? bets->TotalBet() : 0);
}
