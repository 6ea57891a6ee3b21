/*
 * Drives the dialogs around the bingo cards: the card view, the reset confirmation, the paged
 * tutorial, the choice to collect and the winner message. Card progress, wins and resets live in
 * the static BellquistManager, which the dialogs query and call. Clicks arrive through
 * subscriptions made in OnCreated or Awake. The card view locks its buttons while a child dialog
 * is up, and the reset and collect handlers ignore taps once their dialog is closing, so neither
 * action runs twice.
 */
#include "lobby/bingo_dialogs.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/button.h"
#include "engine/formats.h"
#include "engine/image.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "lobby/bingo_manager.h"
#include "poker/core/paytable.h"
#include "poker/core/paytable_controller.h"
#include "poker/round/game_audio.h"
#include "shell/app_audio.h"
#include "shell/dialog_system.h"
#include "shell/log_manager.h"

namespace Bellquist {

namespace {

void Click() {
  if (auto* audio = AudioController::Get<AppAudio>()) audio->PlayClick();
}

}  // namespace

// --- BellquistDialog -------------------------------------------------------------------------

void BellquistDialog::OnCreated() {
  Dialog::OnCreated();
  if (replaceCardButton)
    replaceClick_ = replaceCardButton->onClick.Subscribe([this] { OpenDialog<BellquistResetConfirmationDialog>(); });
  if (openTutorialButton)
    tutorialClick_ = openTutorialButton->onClick.Subscribe([this] { OpenDialog<BellquistTutorialDialog>(); });
}

// Families not listed count as having no wild cards, so a new wild-card paytable has to be added
// here for natural4KWarning to appear.
bool BellquistDialog::IsWildCardFamily(int familyType) {
  using P = Paytable;
  switch (familyType) {
    case P::DeucesWild:
    case P::DeucesWildBonus:
    case P::DeucesWildDoubleBonus:
    case P::DeucesWildSuperBonus:
    case P::JokerPokerKB:
    case P::JokerPoker2P:
    case P::JokerPoker2PAC:
    case P::LooseDeuces:
      return true;
    default:
      return false;
  }
}

void BellquistDialog::OnEnable() {
  // Also releases a lock left over from OpenDialog if this dialog was disabled in the meantime.
  SetButtonsInteractable(true);
  const Paytable* paytable = PaytableController::Active();
  // Without an active paytable the warning is hidden.
  if (natural4KWarning) natural4KWarning->SetActive(paytable && IsWildCardFamily(paytable->familyType));
}

void BellquistDialog::SetButtonsInteractable(bool interactable) {
  if (replaceCardButton) replaceCardButton->interactable = interactable;
  if (openTutorialButton) openTutorialButton->interactable = interactable;
}

// Locks both buttons before pushing, so a second tap cannot stack another child; the child's
// OnClose unlocks them. One childClosed_ is enough because the lock lets these buttons open only
// one child at a time.
template <typename T>
void BellquistDialog::OpenDialog() {
  Click();
  SetButtonsInteractable(false);
  DialogSystem::Push<T>(DialogSystem::OpenMethod::Stack, [this](T& opened) {
    childClosed_ = opened.OnClose.Subscribe([this] { SetButtonsInteractable(true); });
  });
}

// The template's body is in this source file, so these instantiations let other source files link
// against it. A further child type opened from elsewhere needs its own line.
template void BellquistDialog::OpenDialog<BellquistResetConfirmationDialog>();
template void BellquistDialog::OpenDialog<BellquistTutorialDialog>();

// --- reset -----------------------------------------------------------------------------------

void ConfirmReset() {
  // CardBActive is read when the player confirms, not when the dialog opens. While it is set, only
  // card one is reset and the result is saved explicitly; otherwise ResetAll runs.
  if (BellquistManager::CardBActive) {
    BellquistManager::ResetCardOne();
    BellquistManager::Save();
  } else {
    BellquistManager::ResetAll();
  }
}

void BellquistResetConfirmationDialog::OnCreated() {
  Dialog::OnCreated();
  if (resetBtn)
    resetClick_ = resetBtn->onClick.Subscribe([this] {
      // The button can still be tapped while the dialog leaves, and a second tap would reset
      // again.
      if (IsClosing()) return;
      Click();
      ConfirmReset();
      Close();
    });
  if (cancelBtn) cancelClick_ = cancelBtn->onClick.Subscribe([this] { OnClosePressed(); });
}

void BellquistResetConfirmationButton::Awake() {
  // Works only when a Button sits on the same object. The dialog is optional: without one the
  // click still resets, and there is nothing to close.
  if (auto* button = Object().GetComponent<engine::Button>())
    click_ = button->onClick.Subscribe([this] {
      if (dialog && dialog->IsClosing()) return;
      ConfirmReset();
      Click();
      if (dialog) dialog->Close();
    });
}

// --- BellquistTutorialDialog -----------------------------------------------------------------

void BellquistTutorialDialog::OnCreated() {
  Dialog::OnCreated();
  if (nextPage) nextClick_ = nextPage->onClick.Subscribe([this] { NextPageButtonClicked(); });
  if (previousPage) previousClick_ = previousPage->onClick.Subscribe([this] { PreviousPageButtonClicked(); });
  // Page and lights are set here as well, so the first page and the button states are right before
  // any click.
  _index = 0;
  ShowPage(0);
  LightDisplay(0);
}

void BellquistTutorialDialog::SetIndex(int index) {
  // The size is cast to int before subtracting, since an unsigned 0 - 1 would wrap. With three
  // pages last is 2, so 3 clamps to 2 and -1 to 0. With no pages, max raises -1 to 0, because
  // clamp needs its lower bound not to exceed the upper.
  const int last = std::max(static_cast<int>(pages.size()) - 1, 0);
  _index = std::clamp(index, 0, last);
}

void BellquistTutorialDialog::NextPageButtonClicked() {
  SetIndex(_index + 1);
  // Uses the clamped _index, so a step past the last page shows that page again.
  ShowPage(_index);
  LightDisplay(_index);
  Click();
}

void BellquistTutorialDialog::PreviousPageButtonClicked() {
  SetIndex(_index - 1);
  ShowPage(_index);
  LightDisplay(_index);
  Click();
}

void BellquistTutorialDialog::ShowPage(int page) {
  // Hiding all pages first leaves at most one visible, whichever was up before. Null entries are
  // skipped.
  for (engine::SceneObject* shown : pages)
    if (shown) shown->SetActive(false);
  if (page >= 0 && page < static_cast<int>(pages.size()) && pages[static_cast<std::size_t>(page)])
    pages[static_cast<std::size_t>(page)]->SetActive(true);
  // With three pages, next works on pages 0 and 1 and previous on 1 and 2; with no pages both are
  // off.
  if (nextPage) nextPage->interactable = page < static_cast<int>(pages.size()) - 1;
  if (previousPage) previousPage->interactable = page > 0;
}

void BellquistTutorialDialog::LightDisplay(int page) {
  // Walks the lights by their own count, which need not match the number of pages; a light without
  // a matching page stays in DisabledColor.
  for (std::size_t i = 0; i < activePageDisplays.size(); ++i)
    if (activePageDisplays[i])
      activePageDisplays[i]->color = static_cast<int>(i) == page ? EnabledColor : DisabledColor;
}

// --- BellquistCollectConfirmationDialog ------------------------------------------------------

std::string BellquistCollectConfirmationDialog::InfoText(std::int64_t coinsA, std::int64_t coinsB) {
  return "Either collect Card 1 Jackpot:\n$" + engine::Format::Number(coinsA) +
         " coins\nor continue and try to win the Card 2 Jackpot:\n$" + engine::Format::Number(coinsB) + " coins";
}

void BellquistCollectConfirmationDialog::OnCreated() {
  Dialog::OnCreated();
  if (collectBtn) collectClick_ = collectBtn->onClick.Subscribe([this] { Collect(); });
}

// The amounts are read once, when the dialog starts, and are not refreshed while it is open.
void BellquistCollectConfirmationDialog::Start() {
  if (infoLabel)
    infoLabel->text = InfoText(BellquistManager::GetWinCoins(BellquistManager::CardOneUnlocked),
                               BellquistManager::GetWinCoins(BellquistManager::CardTwoUnlocked));
}

void BellquistCollectConfirmationDialog::Collect() {
  // A second tap while the dialog leaves must not collect again.
  if (IsClosing()) return;
  BellquistManager::CollectWin(BellquistManager::CardOneUnlocked);
  Click();
  Close();
}

// --- BellquistWinnerDialog -------------------------------------------------------------------

std::string BellquistWinnerDialog::GetCategoryAsString(int card) {
  switch (card) {
    case BellquistManager::CardOneUnlocked: return "CARD A";
    case BellquistManager::CardTwoUnlocked: return "CARD B";
    // This state and the default below log an error and also return its text, so the message ends
    // up in the dialog's labels instead of a card name.
    case BellquistManager::Locked: {
      const std::string message = fmt::format("Error, should not be in {0} state at this point.",
                                              BellquistManager::StateName(card));
      LogManager::LogError(message);
      return message;
    }
    default: {
      const std::string message = "Error, unlock state not accounted for in switch statement.";
      LogManager::LogError(message);
      return message;
    }
  }
}

// For CardOneUnlocked and 12 games the first line reads "CONGRATULATIONS! YOU HAVE WON CARD A IN
// BELLQUIST IN 12 GAMES AND HAVE BEEN AWARDED".
std::string BellquistWinnerDialog::CategoryText(int card, int games, std::int64_t coins) {
  return fmt::format("CONGRATULATIONS! YOU HAVE WON {0} IN BELLQUIST IN {1} GAMES AND HAVE BEEN AWARDED\n{2} COINS!",
                     GetCategoryAsString(card), games, engine::Format::Number(coins));
}

// Call this before Start, which fills the labels once; a later call changes the fields but not the
// text.
void BellquistWinnerDialog::SetResult(int card, int games, std::int64_t coins) {
  card_ = card;
  games_ = games;
  coins_ = coins;
  hasResult_ = true;
}

void BellquistWinnerDialog::Start() {
  // Without a result from the opener, the manager's current win is used. A result given through
  // SetResult stays as it was, even if the manager's counts change before the dialog starts.
  if (!hasResult_) {
    const auto card = BellquistManager::CardWin;
    SetResult(card, BellquistManager::GetTotalPlays(card), BellquistManager::GetWinCoins(card));
  }
  if (categoryDisplay) categoryDisplay->text = CategoryText(card_, games_, coins_);
  if (cardDisplay) cardDisplay->text = GetCategoryAsString(card_);
  if (auto* audio = AudioController::Get<GameAudio>()) audio->PlayTopAward();
}

}  // namespace Bellquist
