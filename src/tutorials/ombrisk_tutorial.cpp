/*
 * Runs the bet and pick steps of a scripted keno round played on several cards, as overrides of
 * KenoTutorial's steps. Subscriptions drive it: a bet change reports the bet step done, and pick
 * and quick-pick events feed the test of whether each card holds the required number of spots.
 * Until that test passes the start button is kept closed; once it does, OnPickStepComplete locks
 * the card controls. The board closes to a full card and reopens when a card still short of its
 * number comes on display. TutorialComplete hands the controls back by raising the game's own
 * change events.
 */
#include "tutorials/ombrisk_tutorial.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/button.h"
#include "engine/image.h"
#include "engine/scene.h"
#include "engine/scene_manager.h"
#include "engine/scene_object.h"
#include "keno/engine/keno_bet_manager.h"
#include "keno/engine/keno_card.h"
#include "keno/engine/keno_game.h"
#include "keno/engine/keno_game_interface.h"
#include "keno/engine/multi_keno_card_display_controller.h"
#include "keno/engine/zeva_zavat_button.h"
#include "poker/round/bet_button.h"
#include "poker/round/bet_denom_picker_button.h"
#include "poker/round/multi_stage_button.h"
#include "shell/log_manager.h"

namespace {

void SetUsable(engine::Button* button, bool usable) {
  if (button) button->interactable = usable;
}

// Answers the first button of the type in the panel's order. Null entries are skipped, and a
// missing panel or type gives null, so callers test the result.
BetButton* FirstBetButtonOf(const KenoGameInterface* panel, BetButton::BetType type) {
  if (!panel) return nullptr;
  for (BetButton* button : panel->betBtns)
    if (button && button->betType == type) return button;
  return nullptr;
}

// The per-card bet-up, or on the screens that raise the cards in turn the plain bet-one button.
BetButton* BetUpButtonOf(const KenoGameInterface* panel) {
  BetButton* button = FirstBetButtonOf(panel, BetButton::BetType::KenoBetOnePerCard);
  return button ? button : FirstBetButtonOf(panel, BetButton::BetType::BetOne);
}

// Locking logs nothing and leaves the bet-max flag alone.
void Lock(const KenoGameInterface* panel, BetButton::BetType type) {
  if (BetButton* button = FirstBetButtonOf(panel, type)) button->SetInteractable(false);
}

}  // namespace

void OmbriskTutorial::EnableTutorial() {
  OmbriskTutorial* tutorial = nullptr;
  for (engine::SceneObject* root : engine::SceneManager::Instance().ActiveScene().GetRootObjects())
    if ((tutorial = root->GetComponentInChildren<OmbriskTutorial>(true))) break;
  if (!tutorial) {
    LogManager::Log("This screen has no star keno tutorial.");
    return;
  }
  tutorial->Object().SetActive(true);
  if (const KenoGameInterface* panel = KenoGameInterface::Instance(); panel && panel->startButton)
    panel->startButton->SetAutoPlayLabelActive(false);
  tutorial->EnableAllArrows(false);
  tutorial->LogStep("TutorialStarted");
}

void OmbriskTutorial::OnEnable() {
  KenoTutorial::OnEnable();
  // The callback uses a bare this, so the subscription is held just while the object is enabled
  // and OnDisable drops it.
  displayCard_ = KenoGame::OnDisplayCard.Subscribe([this](KenoCard* card) { OnDisplayCard(card); });
}

void OmbriskTutorial::OnDisable() {
  KenoTutorial::OnDisable();
  displayCard_.Reset();
}

// Closes picking first and reopens it for a card still short of its number. In game 1 that number
// is 6: a card with 5 spots opens the board, one with 6 leaves it closed, and so does a null card.
void OmbriskTutorial::OnDisplayCard(KenoCard* card) {
  KenoCardDisplayController* board = KenoCardDisplayController::Instance();
  if (!board) return;
  board->DisablePicking();
  if (card && card->Picked() < GetCurrentGamePicks()) board->EnablePicking();
}

void OmbriskTutorial::SetBoardButtonsTakeTouches(bool take) {
  for (engine::Image* button : boardChangeButtons)
    if (button) button->raycastTarget = take;
}

bool OmbriskTutorial::EveryCardHoldsPicks() const {
  const KenoGame* running = KenoGame::Instance();
  // all_of answers true for an empty range, so a game without cards is turned away here; otherwise
  // the pick step would complete with nothing marked.
  if (!running || running->Cards.empty()) return false;
  const int picks = GetCurrentGamePicks();
  // The count must match exactly: with 6 wanted, cards of 6, 6, 5 and 6 fail, and a null card
  // fails too.
  return std::all_of(running->Cards.begin(), running->Cards.end(),
                     [picks](const auto& card) { return card && card->Picked() == picks; });
}

void OmbriskTutorial::SetBetOneButtonInteractable(bool interactable) {
  // Switching the button off is what logs the step, even on a panel that has no such button.
  if (!interactable) LogStep("BetOne");
  if (BetButton* button = BetUpButtonOf(gameInterface)) button->SetInteractable(interactable);
}

void OmbriskTutorial::SetBetMaxButtonInteractable(bool interactable) {
  if (!interactable) {
    LogStep("BetMax");
    // Set before the lookup below, so the flag does not depend on the panel having a bet-max
    // button.
    betMaxClicked = true;
  }
  if (BetButton* button = FirstBetButtonOf(gameInterface, BetButton::BetType::KenoBetMaxPerCard))
    button->SetInteractable(interactable);
}

void OmbriskTutorial::BetOneStep() {
  SetBetOneButtonInteractable(true);
  ShowInstruction("Press Bet Up to increase your bet.");
  EnableArrowSet(0);
  betChanged_ = KenoBetManager::OnBetChanged.Subscribe([this] { OnBetOneSuccessful(); });
}

void OmbriskTutorial::PickStep() {
  const int picks = GetCurrentGamePicks();
  SetBoardButtonsTakeTouches(true);
  // A later game starts with Erase open, for earlier spots may still be on the cards. Game 1
  // closes it again below, and OnPicksChanged opens it once spots are marked.
  if (gameInterface) SetUsable(gameInterface->eraseBtn, true);
  if (game == 1) {
    Lock(gameInterface, BetButton::BetType::KenoBetMaxPerCard);
    ShowInstruction(fmt::format(
        "Next, mark your spots. You can click individually on the card buttons under the board, then choose individual "
        "numbers or quick pick the card, or from the quad view using the Quick Pick button to quick pick all the "
        "cards. Mark {0} spots on each card.",
        picks));
    if (gameInterface) SetUsable(gameInterface->eraseBtn, false);
    EnableArrowSet(1);
  } else {
    ShowInstruction(fmt::format(
        "You can clear the board by touching Erase, or add to your existing picks. Mark {0} spots on each card.",
        picks));
    EnableArrowSet(4);
  }
  // A quick pick has to fill a card with the very number the step checks for, or
  // EveryCardHoldsPicks would not pass after it.
  if (auto* board = MultiKenoCardDisplayController::Instance()) board->SetNumQuickPicks(picks);
  if (gameInterface) {
    gameInterface->startButton->SetInteractable(false);
    SetUsable(gameInterface->quickPickBtn, true);
  }
  picksChanged_ = KenoGame::OnActiveCardPicksChanged.Subscribe([this](int count) { OnPicksChanged(count); });
  quickPicking_ = KenoGame::OnQuickPicking.Subscribe([this](bool running) { OnQuickPicking(running); });
}

void OmbriskTutorial::OnPicksChanged(int picks) {
  KenoCardDisplayController* board = KenoCardDisplayController::Instance();
  // A quick pick is not judged spot by spot; OnQuickPickComplete counts the cards after it.
  if (board && board->IsQuickPicking) return;
  // Closes the card on display once it is full, though others may still be short; OnDisplayCard
  // opens the board again for one of those.
  if (board && picks >= GetCurrentGamePicks()) board->DisablePicking();
  if (EveryCardHoldsPicks()) {
    OnPickStepComplete();
    return;
  }
  if (!gameInterface) return;
  // A card is still short here, so the round must not start, while Erase and Quick Pick, which
  // OnQuickPicking shuts, are given back.
  gameInterface->startButton->SetInteractable(false);
  SetUsable(gameInterface->eraseBtn, true);
  SetUsable(gameInterface->quickPickBtn, true);
}

// Shuts both buttons whether the quick pick is beginning or ending, before the base handles the
// event.
void OmbriskTutorial::OnQuickPicking(bool running) {
  if (gameInterface) {
    SetUsable(gameInterface->eraseBtn, false);
    SetUsable(gameInterface->quickPickBtn, false);
  }
  KenoTutorial::OnQuickPicking(running);
}

engine::Routine OmbriskTutorial::OnQuickPickComplete() {
  co_await engine::NextFrame{};
  // Closed before the check, so that whatever completion does to the start button comes after it.
  if (gameInterface) gameInterface->startButton->SetInteractable(false);
  if (EveryCardHoldsPicks()) OnPickStepComplete();
}

void OmbriskTutorial::OnPickStepComplete() {
  // The base goes first and the locks follow, so these controls end up closed even if it opens
  // them.
  KenoTutorial::OnPickStepComplete();
  if (auto* board = MultiKenoCardDisplayController::Instance()) board->DrawState();
  SetBoardButtonsTakeTouches(false);
  // Sent straight to the button, because SetBetOneButtonInteractable(false) would log a bet step
  // here.
  if (BetButton* button = BetUpButtonOf(gameInterface)) button->SetInteractable(false);
  Lock(gameInterface, BetButton::BetType::KenoBetMaxPerCard);
  if (gameInterface) {
    SetUsable(gameInterface->eraseBtn, false);
    SetUsable(gameInterface->quickPickBtn, false);
  }
}

void OmbriskTutorial::EnableUI(bool enabled) {
  // The denomination button is hidden outright, where the others just stop taking presses, and
  // this works without a panel.
  if (betDenomBtn) betDenomBtn->Object().SetActive(enabled);
  if (!gameInterface) return;
  gameInterface->startButton->SetInteractable(enabled);
  SetUsable(gameInterface->eraseBtn, enabled);
  SetUsable(gameInterface->quickPickBtn, enabled);
  SetUsable(paysBtn, enabled);
  SetUsable(helpBtn, enabled);
  SetUsable(gameInterface->moreGamesBtn, enabled);
  if (gameInterface->speedBtn) SetUsable(gameInterface->speedBtn->Btn, enabled);
  // Goes to the buttons themselves, so a general lock neither logs BetOne or BetMax nor sets
  // betMaxClicked.
  for (BetButton* button : gameInterface->betBtns)
    if (button) button->SetInteractable(enabled);
}

void OmbriskTutorial::TutorialComplete() {
  // OnPickStepComplete left the card-selection images deaf to touches; this undoes it.
  SetBoardButtonsTakeTouches(true);
  KenoTutorial::TutorialComplete();
  // The screens bring their buttons up to date now that the tutorial no longer holds them.
  KenoGame::OnPicksChanged.Raise();
  KenoBetManager::OnBetChanged.Raise();
}

// A value of game other than 1 counts as the second game, here and for the hits.
int OmbriskTutorial::GetCurrentGamePicks() const { return game == 1 ? FirstGamePicks : SecondGamePicks; }

int OmbriskTutorial::GetCurrentGameHits() const { return game == 1 ? FirstGameHits : SecondGameHits; }
