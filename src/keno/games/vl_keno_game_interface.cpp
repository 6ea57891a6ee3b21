/*
 * Decides which panel buttons can be used as the player moves between one card and the overview,
 * changes bets or starts a new pick. Both panels take the card on show from the running game and
 * the bet limits from the bet manager, so they keep no copy of either. Shared helpers set the
 * controls for each view, and the handlers add what differs, chiefly how the bet buttons lock at
 * the maximum.
 */
#include "keno/games/vl_keno_game_interface.h"

#include "keno/engine/keno_bet_manager.h"
#include "keno/engine/keno_card_display_controller.h"
#include "keno/engine/keno_game.h"
#include "shell/app_audio.h"
#include "shell/audio_controller.h"

namespace {

// Null means that the overview is showing or that no game is running; the handlers branch on this.
KenoCard* ShownCard() {
  const KenoGame* game = KenoGame::Instance();
  return game ? game->ActiveCard() : nullptr;
}

bool BetsAtMax() {
  const KenoBetManager* bets = KenoBetManager::Instance();
  // Without a bet manager the answer is false, which leaves the bet buttons enabled.
  return bets && bets->IsBetMax();
}

bool AnyBetChanged() {
  const KenoBetManager* bets = KenoBetManager::Instance();
  return bets && bets->HasBetChanged;
}

int MinimumPicks() {
  const KenoGame* game = KenoGame::Instance();
  return game ? game->minimumPicks : 2;
}

// The two panels show a card and the overview alike.
void ShowCardControls(MultiKenoGameInterface& panel, const KenoCard& card) {
  // Both conditions are needed to lock the buttons: with the bets at maximum but this card's
  // HasBetChanged still false, they stay usable.
  panel.EnableBetButtons(!(BetsAtMax() && card.HasBetChanged));
  panel.EnableQuickPickButton(true);
  panel.EnableEraseButton(card.Picked() > 0);
  panel.SetBetCounter();
}

void ShowOverviewControls(MultiKenoGameInterface& panel) {
  panel.EnableQuickPickButton(true);
  panel.EnableEraseButton(true);
  panel.EnableBetButtons(!(BetsAtMax() && AnyBetChanged()));
  panel.SetBetCounter();
}

// In the single-card view after a bet change; true when the bets are at the maximum.
bool CardBetChanged(MultiKenoGameInterface& panel, const KenoCard& card) {
  // Erase is only ever switched on here, once the card has the minimum picks; too few picks leave
  // it as it was.
  if (card.Bet > 0) {
    panel.EnableQuickPickButton(true);
    if (card.Picked() >= MinimumPicks()) panel.EnableEraseButton(true);
  }
  if (!BetsAtMax()) return false;
  panel.EnableBetButtons(false);
  return true;
}

}  // namespace

void VLKenoGameInterface::OnPickStateBegins() {
  SetStartButtonState();
  EnableEraseButton(true);
  EnableQuickPickButton(true);
  SetOthersUsable(true);
  EnableBetButtons(true);
  ShowGameOverAfterAGame();
  ContinueAutoPlayWhenOn();
}

void VLKenoGameInterface::OnDisplayCard(KenoCard* card) {
  if (card) ShowCardControls(*this, *card);
}

void VLKenoGameInterface::OnDisplayOverview() { ShowOverviewControls(*this); }

void VLKenoGameInterface::OnBetChanged() {
  if (const KenoCard* card = ShownCard()) {
    // The result is ignored, so at the maximum this panel keeps its bet buttons locked in the card
    // view, even with rollover on.
    CardBetChanged(*this, *card);
  } else if (BetsAtMax()) {
    EnableBetButtons(false);
    EnableEraseButton(true);
    EnableStartButton(false);
    EnableQuickPickButton(true);
    // Comes after the bet buttons are locked, so that with rollover the player can still step past
    // the maximum.
    if (enableBetRollover) EnableBetUpButton(true);
  }
  // Runs after either branch, so the start button's state is worked out last.
  SetStartButtonState();
  SetBetCounter();
}

void VLKenoGameInterface::QuickPickPressed() {
  StopAutoplay();
  if (auto* audio = AudioController::Get<AppAudio>()) audio->PlayClick();
  const KenoBetManager* bets = KenoBetManager::Instance();
  KenoCardDisplayController* board = KenoCardDisplayController::Instance();
  // Autoplay has stopped and the click has sounded by now even if nothing is picked. The last win
  // is cleared only when a quick pick will follow.
  if (!bets || bets->TotalBet() == 0 || !board) return;
  ResetWin();
  RunQuickPick(*board);
}

void VLKenoGameInterface::SetBetCounter() {
  if (!betCounter) return;
  if (ShownCard()) {
    betCounter->text.clear();
    return;
  }
  const KenoBetManager* bets = KenoBetManager::Instance();
  betCounter->text = betCounterPrefix + std::to_string(bets ? bets->TotalBet() : 0);
}

void FourCardVLKenoGameInterface::OnPickStateBegins() {
  SetStartButtonState();
  EnableEraseButton(true);
  EnableQuickPickButton(true);
  SetOthersUsable(true);
  SetInfoButtonsUsable(true);
  EnableBetButtons(true);
  ShowGameOverAfterAGame();
  ContinueAutoPlayWhenOn();
}

void FourCardVLKenoGameInterface::OnDisplayCard(KenoCard* card) {
  if (card) ShowCardControls(*this, *card);
}

void FourCardVLKenoGameInterface::OnDisplayOverview() { ShowOverviewControls(*this); }

void FourCardVLKenoGameInterface::OnBetChanged() {
  if (const KenoCard* card = ShownCard()) {
    // Bet-up is opened again only after the helper has locked the bet buttons, which its true
    // result reports.
    if (CardBetChanged(*this, *card) && enableBetRollover) EnableBetUpButton(true);
  } else if (BetsAtMax()) {
    EnableBetMaxButton(false);
    EnableEraseButton(true);
    EnableStartButton(false);
    EnableQuickPickButton(true);
  } else {
    // On the overview this panel locks just the bet-max button, so it has to be freed once the
    // bets drop below the maximum.
    EnableBetMaxButton(true);
  }
  SetStartButtonState();
  SetBetCounter();
}
