/*
 * Switches the single-card panel between its standard controls and the bonus view, and feeds that
 * view its round counts and win. EnableBonusUI zeroes the win counter, each round's win then
 * raises it, and DisableBonusUI puts back the background that Initialise saved, so Initialise has
 * to run before the first bonus.
 */
#include "keno/games/ambrel_game_interface.h"

#include "economy/credit_manager.h"
#include "engine/image.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "keno/engine/keno_bet_nag.h"
#include "keno/engine/keno_card_display_controller.h"
#include "keno/games/ambrel_audio.h"
#include "keno/games/ambrel_keno_game.h"
#include "keno/games/ambrel_paytable_board.h"
#include "shell/audio_controller.h"
#include "shell/credit_counter.h"

namespace {

void Show(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

AmbrelGameInterface* AmbrelGameInterface::Instance() {
  // Null when no panel is running or when the running one belongs to another title, so callers
  // test the result.
  return dynamic_cast<AmbrelGameInterface*>(KenoGameInterface::Instance());
}

void AmbrelGameInterface::Initialise() {
  KenoGameInterface::Initialise();
  if (background) standardBackground = background->sprite;
}

void AmbrelGameInterface::QuickPickPressed() {
  KenoCardDisplayController* display = KenoCardDisplayController::Instance();
  if (!display || display->IsQuickPicking) return;
  StopAutoplay();
  EnableQuickPickButton(false);
  EnableEraseButton(false);
  EnableStartButton(false);
  if (betNag) Show(&betNag->Object(), false);
  // The buttons and the bet nag locked above come back only in this callback, so a display that
  // did not call it would leave the panel locked.
  RunBoardQuickPick(display->QuickPick([this] {
    EnableQuickPickButton(true);
    EnableEraseButton(true);
    EnableStartButton(true);
    if (betNag) Show(&betNag->Object(), true);
    OnBetChanged();
  }));
}

// The counter keeps counting while hidden; only its text goes.
void AmbrelGameInterface::ShowWinCounter(bool show) {
  if (winCounter) winCounter->Show(show);
}

void AmbrelGameInterface::EnableBonusUI() {
  if (bonusWinCounter) bonusWinCounter->SetValue(0);
  Show(standardUIGroup, false);
  Show(bonusUIGroup, true);
  if (background) background->sprite = bonusBackground;
}

void AmbrelGameInterface::DisableBonusUI() {
  Show(standardUIGroup, true);
  Show(bonusUIGroup, false);
  if (background) background->sprite = standardBackground;
  if (paytableBoard) paytableBoard->ShowBonusLabel(true);
}

void AmbrelGameInterface::UpdateBonusRoundInfo(int played, int remaining, int roundWin) {
  if (bonusPlayedLabel) bonusPlayedLabel->text = std::to_string(played);
  if (bonusRemainingLabel) bonusRemainingLabel->text = std::to_string(remaining);
  if (roundWin > 0) OnBonusWinningsUpdated(roundWin);
}

void AmbrelGameInterface::OnBonusWinningsUpdated(int win) {
  const float seconds = CreditManager::GetRollupLength(win);
  if (auto* audio = AudioController::Get<AmbrelAudio>()) audio->PlayRollup(seconds);
  // Adds to the target, not to the number on show, so a win that arrives during a count is not
  // lost: with 15 shown on the way to 40, a win of 20 heads for 60.
  if (bonusWinCounter) bonusWinCounter->TweenToValue(bonusWinCounter->TargetValue() + win, seconds);
}
