/*
 * Decides which bet, erase and quick pick buttons can be used as the player moves between one card
 * and the overview or changes a bet. An active card in KenoGame selects the single-card rules;
 * without one the overview rules apply.
 */
#include "keno/games/four_card_gorrow_user_interface.h"

#include "engine/text.h"
#include "keno/engine/keno_bet_manager.h"
#include "keno/engine/keno_game.h"

void FourCardGorrowUserInterface::OnPickStateBegins() {
  MultiKenoGameInterface::OnPickStateBegins();
  EnableEraseButton(true);
  EnableQuickPickButton(true);
}

void FourCardGorrowUserInterface::OnDisplayCard(KenoCard* card) {
  if (!card) return;
  // The bet buttons lock only when the bet is at its maximum and this card's bet has already
  // changed.
  EnableBetButtons(!BetIsMax() || !card->HasBetChanged);
  EnableQuickPickButton(true);
  EnableEraseButton(card->Picked() > 0);
  SetBetCounter();
}

void FourCardGorrowUserInterface::OnDisplayOverview() {
  EnableQuickPickButton(true);
  EnableEraseButton(true);
  const KenoBetManager* bets = KenoBetManager::Instance();
  EnableBetButtons(!BetIsMax() || (bets && !bets->HasBetChanged));
  SetBetCounter();
}

void FourCardGorrowUserInterface::OnBetChanged() {
  const KenoGame* game = KenoGame::Instance();
  if (const KenoCard* card = game ? game->ActiveCard() : nullptr) {
    if (card->Bet > 0) {
      EnableQuickPickButton(true);
      // This only switches erase on; with too few picks the button keeps its state.
      if (card->Picked() >= game->minimumPicks) EnableEraseButton(true);
    }
    if (BetIsMax()) EnableBetButtons(false);
  } else if (BetIsMax()) {
    // At the maximum only the bet max button is locked; bet up stays usable when rollover lets the
    // bet wrap.
    EnableBetMaxButton(false);
    EnableEraseButton(true);
    EnableQuickPickButton(true);
    if (enableBetRollover) EnableBetUpButton(true);
  } else {
    EnableBetMaxButton(true);
  }
  SetStartButtonState();
  SetBetCounter();
}

void FourCardGorrowUserInterface::SetBetCounter() {
  const KenoGame* game = KenoGame::Instance();
  if (const KenoCard* card = game ? game->ActiveCard() : nullptr) {
    SetCardBetCounter(*card, ": ");
    return;
  }
  MultiKenoGameInterface::SetBetCounter();
}
