/*
 * Switches the panel's buttons according to the bets, the picks and the view. Changing the view
 * sets the erase and bet buttons from the shown card or from the whole table, while a bet change
 * adjusts them and then checks the start button again. The helpers at the top read the running
 * game and give a fallback when there is none.
 */
#include "keno/games/eight_card_keno_game_interface.h"

#include <algorithm>

#include "keno/engine/keno_bet_manager.h"
#include "keno/engine/keno_game.h"

namespace {

const KenoCard* ShownCard() {
  const KenoGame* game = KenoGame::Instance();
  return game ? game->ActiveCard() : nullptr;
}

int MinimumPicks() {
  const KenoGame* game = KenoGame::Instance();
  return game ? game->minimumPicks : 2;
}

bool AnyCardPicked() {
  const KenoGame* game = KenoGame::Instance();
  return game && std::any_of(game->Cards.begin(), game->Cards.end(), [](const auto& card) { return card->Picked() > 0; });
}

}  // namespace

void EightCardKenoGameInterface::SetStartButtonState() {
  const KenoBetManager* bets = KenoBetManager::Instance();
  const KenoGame* game = KenoGame::Instance();
  if (!bets || !game || bets->NumEnabledCards() < bets->minimumCards) {
    EnableStartButton(false);
    return;
  }
  // Cards without a bet are passed over. With a minimum of 2 picks, a card with a bet and one pick
  // keeps start disabled.
  EnableStartButton(std::all_of(game->Cards.begin(), game->Cards.end(), [](const auto& card) {
    return card->Bet <= 0 || card->Picked() >= MinimumPicks();
  }));
}

void EightCardKenoGameInterface::OnDisplayOverview() {
  const KenoBetManager* bets = KenoBetManager::Instance();
  EnableEraseButton(AnyCardPicked());
  // At the maximum the buttons stay on until the first press of the round, because that press
  // starts the bets over instead of raising them. OnDisplayCard applies the same rule to a single
  // card.
  EnableBetButtons(!(BetIsMax() && bets && bets->HasBetChanged));
  SetBetCounter();
}

void EightCardKenoGameInterface::OnDisplayCard(KenoCard* card) {
  if (!card) return;
  EnableBetButtons(!(BetIsMax() && card->HasBetChanged));
  EnableEraseButton(card->Picked() > 0);
  SetBetCounter();
}

void EightCardKenoGameInterface::OnBetChanged() {
  if (const KenoCard* card = ShownCard()) {
    // This only ever turns erase on; turning it off for a card without picks is left to
    // OnDisplayCard.
    if (card->Picked() >= MinimumPicks() && card->Bet > 0) EnableEraseButton(true);
  } else if (BetIsMax()) {
    EnableEraseButton(false);
    EnableQuickPickButton(true);
    if (enableBetRollover) EnableBetUpButton(true);
  }
  SetStartButtonState();
  SetBetCounter();
}

void EightCardKenoGameInterface::OnPickStateBegins() {
  MultiOmbriskGameInterface::OnPickStateBegins();
  // Comes after the base call, so quick pick ends up enabled whatever the base set.
  EnableQuickPickButton(true);
}
