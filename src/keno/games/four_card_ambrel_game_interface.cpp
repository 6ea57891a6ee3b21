/*
 * Switches the panel between normal play and the bonus and keeps the bonus figures up to date.
 * EnableBonusUI swaps the two sets of objects and resets the figures, and UpdateBonusRoundInfo
 * then reports each round, counting up first if it won. SetPlayControlsUsable is the single place
 * that locks the controls. The base class's bet and pick updates are followed by that lock while
 * BonusUnfinished holds.
 */
#include "keno/games/four_card_ambrel_game_interface.h"

#include <string>

#include "economy/credit_manager.h"
#include "engine/button.h"
#include "engine/scene_object.h"
#include "keno/engine/keno_card_display_controller.h"
#include "keno/engine/keno_game_audio.h"
#include "keno/engine/multi_keno_card_display_controller.h"
#include "keno/engine/zeva_zavat_button.h"
#include "keno/games/ambrel_sprite_numbers.h"
#include "keno/games/four_card_ambrel_keno_card_display_controller.h"
#include "keno/games/four_card_ambrel_keno_game.h"
#include "poker/round/bet_button.h"
#include "poker/round/bet_denom_picker_button.h"
#include "poker/round/multi_stage_button.h"
#include "shell/audio_controller.h"
#include "shell/credit_counter.h"

namespace {

void Show(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void Write(AmbrelSpriteNumbers* digits, int value) {
  if (digits) digits->DisplayNumber(value, false);
}

// The digits with the object that holds them.
void ShowDigits(AmbrelSpriteNumbers* digits, bool shown) {
  if (digits) Show(digits->Object().Parent(), shown);
}

void Usable(engine::Button* button, bool on) {
  if (button) button->interactable = on;
}

}  // namespace

FourCardAmbrelGameInterface* FourCardAmbrelGameInterface::Instance() {
  // Null when there is no panel or when the current one is of another type.
  return dynamic_cast<FourCardAmbrelGameInterface*>(KenoGameInterface::Instance());
}

void FourCardAmbrelGameInterface::QuickPickPressed() {
  KenoCardDisplayController* board = KenoCardDisplayController::Instance();
  // A second press during a running quick pick is dropped, so two walks never fill the cards at
  // once.
  if (!board || board->IsQuickPicking) return;
  StopAutoplay();
  RunQuickPick(*board);
}

void FourCardAmbrelGameInterface::EnableBonusUI(bool enabled) {
  Show(bonusUIGroup, enabled);
  if (totalBonus) Show(&totalBonus->Object(), enabled);
  Show(multiplierBox, enabled);
  ShowDigits(playsCompleted, enabled);
  ShowDigits(playsRemaining, enabled);
  Show(bonusDisplay, enabled);
  Show(playBar, !enabled);
  // The scarab is only switched on here, when the bonus ends; starting a bonus leaves it as it is.
  if (!enabled) Show(scarab, true);
  if (auto* board = FourCardAmbrelKenoCardDisplayController::Instance()) Show(board->BonusMultiplierBox, enabled);
  // The controls come back with the next pick: a start pressed during the final count-up would
  // skip it and leave the bonus unfinished.
  if (enabled)
    EnablePlayBarUI(false);
  else
    ShowOverviewButton(true);
  if (bonusWinCounter) bonusWinCounter->SetValue(0);
  // Written separately because ShowRoundFigures leaves the total alone when it is 0. The next line
  // then shows 0 rounds played and 12 remaining.
  Write(totalBonus, 0);
  ShowRoundFigures(0, AmountOfBonusRounds, 0);
}

bool FourCardAmbrelGameInterface::BonusUnfinished() {
  const FourCardAmbrelKenoGame* game = FourCardAmbrelKenoGame::Instance();
  // WasBonusRound keeps the lock on after the last round, when IsBonusRound alone would already be
  // false.
  return game && (game->IsBonusRound() || game->WasBonusRound);
}

void FourCardAmbrelGameInterface::OnBetChanged() {
  EightCardKenoGameInterface::OnBetChanged();
  // The lock follows the base call so that it has the last word over controls the base may have
  // enabled.
  if (BonusUnfinished()) SetPlayControlsUsable(false);
}

void FourCardAmbrelGameInterface::UpdatePickCount(int picks) {
  EightCardKenoGameInterface::UpdatePickCount(picks);
  if (BonusUnfinished()) SetPlayControlsUsable(false);
}

void FourCardAmbrelGameInterface::EnablePlayBarUI(bool on) {
  // Autoplay stops before its controls are locked, so it cannot go on starting games behind them.
  if (!on) StopAutoplay();
  SetPlayControlsUsable(on);
  ShowOverviewButton(on);
}

// Touches neither autoplay nor the overview button, so the bet and pick updates can repeat it
// freely.
void FourCardAmbrelGameInterface::SetPlayControlsUsable(bool on) {
  for (BetButton* bet : betBtns)
    if (bet) bet->SetInteractable(on);
  if (startButton) startButton->SetInteractable(on);
  Usable(eraseBtn, on);
  Usable(quickPickBtn, on);
  Usable(moreGamesBtn, on);
  Usable(paysBtn, on);
  Usable(helpBtn, on);
  if (speedBtn) Usable(speedBtn->Btn, on);
  if (denomBtn) denomBtn->SetInteractable(on);
}

void FourCardAmbrelGameInterface::ShowOverviewButton(bool shown) {
  if (auto* board = MultiKenoCardDisplayController::Instance(); board && board->boardsOverviewBtn)
    board->boardsOverviewBtn->Object().SetActive(shown);
}

void FourCardAmbrelGameInterface::ShowRoundFigures(int played, int remaining, int total) {
  Write(playsCompleted, played);
  Write(playsRemaining, remaining);
  // A total of 0 or less leaves the shown total as it stands and changes only the round counts.
  if (total <= 0) return;
  Write(totalBonus, total);
  if (bonusWinCounter) bonusWinCounter->SetValue(total);
}

void FourCardAmbrelGameInterface::UpdateBonusRoundInfo(int played, int remaining, int roundWin, int total,
                                                       std::function<void()> completion) {
  // Without a round win or a counter there is nothing to count up, so completion runs before this
  // call returns.
  if (roundWin <= 0 || !bonusWinCounter) {
    ShowRoundFigures(played, remaining, total);
    if (completion) completion();
    return;
  }
  // The length depends on the round's win, not the total: with 70 shown and a round win of 50, the
  // counter goes from 70 to 120 in the time for 50.
  const float seconds = CreditManager::GetRollupLength(roundWin);
  if (auto* audio = AudioController::Get<KenoGameAudio>()) audio->PlayRollup(seconds);
  // The values are captured by copy because the count-up finishes long after this call has
  // returned.
  bonusWinCounter->TweenToValue(total, seconds, [this, played, remaining, total, completion] {
    ShowRoundFigures(played, remaining, total);
    if (completion) completion();
  });
}

void FourCardAmbrelGameInterface::OnBonusWinningsUpdated(int win) {
  Write(totalBonus, win);
  if (bonusWinCounter) bonusWinCounter->SetValue(win);
}
