/*
 * Turns clicks on the yes and no buttons into calls on DoubleUpManager and writes the prompt and
 * win texts. OnEnable subscribes both buttons and OnDisable drops the subscriptions, so clicks are
 * handled while the panel is enabled. The dealer's RoundsPlayed decides whether an answer belongs
 * to the first offer or to a later one. A missing text, box, button or manager skips just the step
 * that needs it.
 */
#include "poker/round/double_up_ui_manager.h"

#include <fmt/format.h>

#include "engine/button.h"
#include "engine/scene_object.h"
#include "engine/text.h"
#include "poker/round/card_input_area.h"
#include "poker/round/double_up_deal.h"
#include "poker/round/double_up_dealer.h"
#include "poker/round/double_up_manager.h"
#include "poker/round/reveal.h"
#include "poker/round/waiting_for_deal.h"
#include "poker/round/waiting_for_pick.h"

void DoubleUpUIManager::OnEnable() {
  instance_ = this;
  if (yesButton) yes_ = yesButton->onClick.Subscribe([this] { OnYesButtonClicked(); });
  if (noButton) no_ = noButton->onClick.Subscribe([this] { OnNoButtonClicked(); });
  StartRoutine(UpdateCardBacksNextFrame(), "UpdateCardBacksNextFrame");
}

void DoubleUpUIManager::OnDisable() {
  yes_.Reset();
  no_.Reset();
}

void DoubleUpUIManager::OnDestroy() {
  // The pointer is cleared only if it still names this panel, so destroying an old panel does not
  // unpublish one enabled after it.
  if (instance_ == this) instance_ = nullptr;
}

engine::Routine DoubleUpUIManager::UpdateCardBacksNextFrame() {
  // The dealer and its cards are looked up a frame after the panel was enabled. If there is no
  // dealer by then, the routine ends without a retry.
  co_await engine::NextFrame();
  const DoubleUpManager* manager = DoubleUpManager::_instance();
  const DoubleUpDealer* dealer = DoubleUpDealer::_instance();
  if (!dealer) co_return;
  const bool seasonal = manager && manager->seasonalCardBackEnabled;
  for (engine::Button* card : dealer->_cards)
    if (CardInputArea* slot = card ? card->GetComponent<CardInputArea>() : nullptr)
      slot->UpdateCardBack(seasonal);
}

void DoubleUpUIManager::OnYesButtonClicked() {
  SetDoubleUpBox(false);
  DoubleUpManager* manager = DoubleUpManager::_instance();
  if (!manager) return;
  const DoubleUpDealer* dealer = DoubleUpDealer::_instance();
  // The win is staked once, at the first yes; a stake the balance cannot cover ends the game
  // as a decline would.
  if (dealer && dealer->RoundsPlayed <= 0 && !manager->SetInitialBonusGameState()) {
    manager->DeclineOnFirstGame();
    return;
  }
  manager->OnYesClicked();
}

void DoubleUpUIManager::OnNoButtonClicked() {
  DoubleUpManager* manager = DoubleUpManager::_instance();
  if (!manager) return;
  const DoubleUpDealer* dealer = DoubleUpDealer::_instance();
  // A missing dealer counts as no rounds played, so the answer is taken as a first-game decline.
  if (!dealer || dealer->RoundsPlayed <= 0)
    manager->DeclineOnFirstGame();
  else
    manager->OnNoClicked();
}

// A win outranks the state. A null state fails each cast and falls through to the general
// question, which ResetAllElements relies on.
std::string DoubleUpUIManager::PromptFor(bool isWin, const State* state) {
  if (isWin) return "WIN! DOUBLE UP?";
  if (dynamic_cast<const WaitingForDeal*>(state)) return "DOUBLE UP?";
  if (dynamic_cast<const DoubleUp::States::Deal*>(state)) return "";
  if (dynamic_cast<const WaitingForPick*>(state)) return "SELECT A CARD";
  if (dynamic_cast<const Reveal*>(state)) return "";
  return "DOUBLE UP?";
}

std::string DoubleUpUIManager::WinTextFor(std::int32_t winnings) {
  if (winnings <= 0) return "YOU HAVE 0";
  // The doubling is done in 64 bits: winnings of 1500000000 double to 3000000000, which an int32
  // cannot hold.
  return fmt::format("YOU HAVE {}\nDOUBLE UP TO {}", winnings, 2 * static_cast<std::int64_t>(winnings));
}

void DoubleUpUIManager::SetPromptText(bool isWin, const State* state) {
  if (promptText) promptText->text = PromptFor(isWin, state);
}

void DoubleUpUIManager::SetWinText(std::int32_t winnings) {
  if (winText) winText->text = WinTextFor(winnings);
}

void DoubleUpUIManager::SetPromptOnGameTie() {
  if (promptText) promptText->text = "GAME TIED. SELECT ANOTHER CARD";
}

void DoubleUpUIManager::OnGameLoss() {
  SetWinText(0);
  // This only sets a flag on the dealer; the panel is closed by SetBonusGameOff.
  if (DoubleUpDealer* dealer = DoubleUpDealer::_instance()) dealer->turnGameOffAfterLoss = true;
}

void DoubleUpUIManager::ResetAllElements() {
  SetPromptText(false, nullptr);
  // Until the next SetWinText the panel reads "YOU HAVE 5" over "DOUBLE UP TO 10".
  SetWinText(5);
  if (DoubleUpDealer* dealer = DoubleUpDealer::_instance()) dealer->ResetHand();
}

engine::Routine DoubleUpUIManager::SetBonusGameOff() {
  co_await engine::Seconds(BonusGameOffDelay);
  // Hiding the panel stops this routine at its next wait; the reset below still runs.
  if (DoubleUpManager* manager = DoubleUpManager::_instance()) manager->SetGameActive(false);
  ResetAllElements();
}

void DoubleUpUIManager::SetDoubleUpBox(bool shown) {
  if (doubleUpBox) doubleUpBox->SetActive(shown);
}

void DoubleUpUIManager::SetAllText(std::int32_t winnings, bool isWin, const State* state) {
  SetPromptText(isWin, state);
  SetWinText(winnings);
}
