#include "keno/games/four_card_ambrel_game_interface.h"

#include <string>

#include "economy/credit_manager.h"
#include "engine/button.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "keno/engine/keno_card_display_controller.h"
#include "keno/engine/keno_game_audio.h"
#include "keno/engine/multi_keno_card_display_controller.h"
#include "keno/engine/zeva_zavat_button.h"
#include "keno/games/four_card_ambrel_keno_card_display_controller.h"
#include "keno/games/four_card_ambrel_keno_game.h"
#include "poker/round/audio_controller.h"
#include "poker/round/bet_button.h"
#include "poker/round/bet_denom_picker_button.h"
#include "poker/round/credit_counter.h"
#include "poker/round/multi_stage_button.h"

namespace {

void Show(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

void Write(engine::Text* label, int value) {
  if (label) label->text = std::to_string(value);
}

void Usable(engine::Button* button, bool on) {
  if (button) button->interactable = on;
}

}  // namespace

FourCardAmbrelGameInterface* FourCardAmbrelGameInterface::Instance() {
  return dynamic_cast<FourCardAmbrelGameInterface*>(KenoGameInterface::Instance());
}

void FourCardAmbrelGameInterface::QuickPickPressed() {
  KenoCardDisplayController* board = KenoCardDisplayController::Instance();
  if (!board || board->IsQuickPicking) return;
  StopAutoplay();
  RunQuickPick(*board);
}

void FourCardAmbrelGameInterface::EnableBonusUI(bool enabled) {
  Show(bonusUIGroup, enabled);
  Show(playBar, !enabled);
  if (auto* board = FourCardAmbrelKenoCardDisplayController::Instance()) Show(board->BonusMultiplierBox, enabled);
  // The controls come back with the next pick: a start pressed during the final count-up would
  // skip it and leave the bonus unfinished.
  if (enabled)
    EnablePlayBarUI(false);
  else
    ShowOverviewButton(true);
  if (bonusWinCounter) bonusWinCounter->SetValue(0);
  ShowRoundFigures(0, AmountOfBonusRounds, 0);
}

bool FourCardAmbrelGameInterface::BonusUnfinished() {
  const FourCardAmbrelKenoGame* game = FourCardAmbrelKenoGame::Instance();
  return game && (game->IsBonusRound() || game->WasBonusRound);
}

void FourCardAmbrelGameInterface::OnBetChanged() {
  EightCardKenoGameInterface::OnBetChanged();
  if (BonusUnfinished()) SetPlayControlsUsable(false);
}

void FourCardAmbrelGameInterface::UpdatePickCount(int picks) {
  EightCardKenoGameInterface::UpdatePickCount(picks);
  if (BonusUnfinished()) SetPlayControlsUsable(false);
}

void FourCardAmbrelGameInterface::EnablePlayBarUI(bool on) {
  if (!on) StopAutoplay();
  SetPlayControlsUsable(on);
  ShowOverviewButton(on);
}

void FourCardAmbrelGameInterface::SetPlayControlsUsable(bool on) {
  for (BetButton* bet : betBtns)
    if (bet) bet->SetInteractable(on);
  if (startButton) startButton->interactable = on;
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
  Write(bonusPlayedLabel, played);
  Write(bonusRemainingLabel, remaining);
  if (bonusWinCounter && total > 0) bonusWinCounter->SetValue(total);
}

void FourCardAmbrelGameInterface::UpdateBonusRoundInfo(int played, int remaining, int roundWin, int total,
                                                       std::function<void()> completion) {
  if (roundWin <= 0 || !bonusWinCounter) {
    ShowRoundFigures(played, remaining, total);
    if (completion) completion();
    return;
  }
  const float seconds = CreditManager::GetRollupLength(roundWin);
  if (auto* audio = AudioController::Get<KenoGameAudio>()) audio->PlayRollup(seconds);
  bonusWinCounter->TweenToValue(total, seconds, [this, played, remaining, total, completion] {
    ShowRoundFigures(played, remaining, total);
    if (completion) completion();
  });
}

void FourCardAmbrelGameInterface::OnBonusWinningsUpdated(int win) {
  if (bonusWinCounter) bonusWinCounter->SetValue(win);
}
