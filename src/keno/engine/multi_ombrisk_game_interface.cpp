/*
 * Layers this screen's rules over MultiKenoGameInterface. The enabling overrides drop calls made
 * during a tutorial and otherwise pass them to the base class. Requests to enable quick pick or
 * erase become a disable while the board is still picking or erasing, so callers need not check
 * for that themselves. The Pick and bet handlers set those buttons through the overrides, which
 * keeps both checks in one place.
 */
#include "keno/engine/multi_ombrisk_game_interface.h"

#include "keno/engine/keno_card_display_controller.h"
#include "keno/engine/keno_game.h"
#include "keno/engine/keno_game_info.h"
#include "keno/engine/keno_tutorial_mode.h"
#include "poker/round/game_dialogs.h"
#include "shell/app_audio.h"
#include "shell/audio_controller.h"
#include "shell/dialog_system.h"

namespace {

void Click() {
  if (auto* audio = AudioController::Get<AppAudio>()) audio->PlayClick();
}

// Without a board controller this answers false, so quick pick and erase are not held back.
bool BoardBusy() {
  const KenoCardDisplayController* board = KenoCardDisplayController::Instance();
  return board && (board->IsQuickPicking || board->IsErasing);
}

}  // namespace

void MultiOmbriskGameInterface::Initialise() {
  MultiKenoGameInterface::Initialise();
  if (paysBtn) infoButtons_.push_back(paysBtn->onClick.Subscribe([this] { PaysPressed(); }));
  if (helpBtn) infoButtons_.push_back(helpBtn->onClick.Subscribe([this] { HelpPressed(); }));
}

void MultiOmbriskGameInterface::PaysPressed() {
  // Autoplay stops before the dialog is pushed, or it could go on playing games behind it.
  StopAutoplay();
  Click();
  DialogSystem::Push<KenoGameInfoDialog>(DialogSystem::OpenMethod::Stack);
}

void MultiOmbriskGameInterface::HelpPressed() {
  StopAutoplay();
  Click();
  GameDialogs::OpenHelp();
}

// The base handler is not called from here. A tutorial skips the enabling block, but the game-over
// check and then the autoplay continuation run either way.
void MultiOmbriskGameInterface::OnPickStateBegins() {
  SetStartButtonState();
  if (!KenoTutorialMode::IsActive()) {
    EnableEraseButton(enableMultiQuickPick);
    EnableQuickPickButton(enableMultiQuickPick);
    if (moreGamesBtn) moreGamesBtn->interactable = true;
    SetOthersUsable(true);
    SetInfoButtonsUsable(true);
    EnableBetButtons(true);
  }
  ShowGameOverAfterAGame();
  ContinueAutoPlayWhenOn();
}

void MultiOmbriskGameInterface::OnDrawStateBegins() {
  MultiKenoGameInterface::OnDrawStateBegins();
  SetInfoButtonsUsable(false);
}

void MultiOmbriskGameInterface::OnBetChanged() {
  const KenoGame* game = KenoGame::Instance();
  if (game && game->ActiveCard()) {
    MultiKenoGameInterface::OnBetChanged();
    return;
  }
  if (BetIsMax()) {
    EnableBetMaxButton(false);
    EnableEraseButton(true);
    EnableQuickPickButton(true);
    // This class does not override EnableStartButton as it does the erase and quick pick calls
    // above, so the tutorial check has to stand at the call.
    if (!KenoTutorialMode::IsActive()) EnableStartButton(false);
    if (enableBetRollover) EnableBetUpButton(true);
  } else {
    EnableBetButtons(true);
  }
  SetStartButtonState();
  SetBetCounter();
}

void MultiOmbriskGameInterface::SetBetCounter() {
  const KenoGame* game = KenoGame::Instance();
  if (const KenoCard* card = game ? game->ActiveCard() : nullptr) {
    SetCardBetCounter(*card, "");
    return;
  }
  MultiKenoGameInterface::SetBetCounter();
}

void MultiOmbriskGameInterface::EnableQuickPickButton(bool enabled) {
  if (KenoTutorialMode::IsActive()) return;
  MultiKenoGameInterface::EnableQuickPickButton(enabled && !BoardBusy());
}

void MultiOmbriskGameInterface::EnableEraseButton(bool enabled) {
  if (KenoTutorialMode::IsActive()) return;
  MultiKenoGameInterface::EnableEraseButton(enabled && !BoardBusy());
}

void MultiOmbriskGameInterface::EnableBetButtons(bool enabled) {
  if (KenoTutorialMode::IsActive()) return;
  MultiKenoGameInterface::EnableBetButtons(enabled);
}

void MultiOmbriskGameInterface::SetStartButtonState() {
  if (KenoTutorialMode::IsActive()) return;
  MultiKenoGameInterface::SetStartButtonState();
}
