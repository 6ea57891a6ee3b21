/*
 * Runs the double-up game, in which the player picks a card to beat the dealer's in slot 0.
 * Enabling it takes the last win as the stake; each round then resets the hand, deals the dealer's
 * card, takes a pick, settles it and turns up the rest. Dealing the dealer's card, a deciding pick
 * and the end of the reveal each move the double-up state machine on. A tie stays in the pick
 * state, and allIndexesSelected remembers the cards already turned.
 */
#include "poker/round/double_up_dealer.h"

#include <algorithm>
#include <limits>
#include <typeinfo>

#include "engine/button.h"
#include "engine/scene_object.h"
#include "poker/core/pack.h"
#include "poker/round/double_up_manager.h"
#include "poker/round/double_up_state_manager.h"
#include "poker/round/double_up_ui_manager.h"
#include "poker/round/hand.h"
#include "poker/round/waiting_for_pick.h"

namespace {

std::int32_t Doubled(std::int32_t credits) {
  // Doubles in 64 bits and caps the result: 1,500,000,000 gives 2,147,483,647 instead of wrapping
  // below zero.
  const std::int64_t doubled = 2 * static_cast<std::int64_t>(credits);
  return static_cast<std::int32_t>(std::min<std::int64_t>(doubled, std::numeric_limits<std::int32_t>::max()));
}

void BeginNextDoubleUpState() {
  if (DoubleUpStateManager* machine = DoubleUpStateManager::_doubleUpInstance()) machine->BeginNextState();
}

}  // namespace

void DoubleUpDealer::Awake() { instance_ = this; }

void DoubleUpDealer::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

void DoubleUpDealer::OnEnable() {
  const DoubleUpManager* manager = DoubleUpManager::_instance();
  // Without a manager the stake is 0, and doubling keeps it there.
  const std::int32_t win = manager ? manager->previousGameWinnings : 0;
  turnGameOffAfterLoss = false;
  previousGameWon = false;
  RoundsPlayed = 0;
  InitialCreditsWon = win;
  TotalWinnings = win;
  currentGameWinnings = win;
  cardClicked = false;
  StartRoutine(ResetHandWhenDisplayed(), "ResetHandWhenDisplayed");
  SetPreGame();
  // Old subscriptions go first, so enabling twice doesn't handle one click twice.
  clicks_.clear();
  for (std::size_t i = 0; i < _cards.size(); ++i)
    if (_cards[i]) {
      // Captured by value as the slot number, so a missing button in the list doesn't shift the
      // slots after it.
      const auto index = static_cast<std::int32_t>(i);
      clicks_.push_back(_cards[i]->onClick.Subscribe([this, index] { OnCardClicked(index); }));
    }
  StartRoutine(ShowBoxWhenUiReady(), "ShowBoxWhenUiReady");
}

void DoubleUpDealer::OnDisable() { clicks_.clear(); }

engine::Routine DoubleUpDealer::ResetHandWhenDisplayed() {
  // The hand may get its interface some frames after this object is enabled, so the reset waits
  // for it.
  co_await engine::Until([this] { return hand && hand->Interface; });
  ResetHand();
}

engine::Routine DoubleUpDealer::ShowBoxWhenUiReady() {
  co_await engine::Until([] { return DoubleUpUIManager::_instance() != nullptr; });
  DoubleUpUIManager::_instance()->SetDoubleUpBox(true);
}

void DoubleUpDealer::OnCardClicked(std::int32_t index) {
  // Set by the deciding pick, so further clicks are ignored while the round is settled.
  if (cardClicked) return;
  const DoubleUpStateManager* machine = DoubleUpStateManager::_doubleUpInstance();
  const State* active = machine ? machine->ActiveState() : nullptr;
  // Exactly the pick state: a state derived from it does not take picks.
  if (!active || typeid(*active) != typeid(WaitingForPick)) return;
  // Slot 0 is the dealer's card; a tied card stays turned up.
  if (!hand || index <= 0 || index >= static_cast<std::int32_t>(hand->Cards.size()) ||
      WasSelected(index))
    return;
  hand->DealCard(index, false);
  // Recorded before the tie check, so a tied card can't be picked again and RevealCards skips it.
  allIndexesSelected.push_back(index);
  if (RankAt(index) == RankAt(0)) {
    SetCardClickable(index, false);
    if (DoubleUpUIManager* ui = DoubleUpUIManager::_instance()) ui->SetPromptOnGameTie();
    // On a tie neither cardClicked nor the state changes, so the player picks again. With a dealer
    // rank of 7, a pick of 7 ends here and a later pick of 9 decides the round.
    return;
  }
  cardClicked = true;
  ShowMarker(index, true);
  cardIndexSelected = index;
  SetAllCardsClickable(false);
  BeginNextDoubleUpState();
}

// Changes the winnings as well as answering, so call it once per round: a stake of 40 becomes 80,
// and a second call would make it 160. With no pick or no dealer rank the round is lost.
bool DoubleUpDealer::HasGameWon() {
  const bool won = cardIndexSelected > 0 && RankAt(0) >= 0 && RankAt(0) < RankAt(cardIndexSelected);
  currentGameWinnings = won ? Doubled(currentGameWinnings) : 0;
  return won;
}

void DoubleUpDealer::ResetHand() {
  if (!hand) return;
  hand->Reset();
  for (std::size_t i = 1; i < _heldIcons.size(); ++i) ShowMarker(static_cast<std::int32_t>(i), false);
  ShowMarker(0, true);
  // Comes after the reset, which empties the slots into the old pack, and before the shuffle,
  // which has to act on the new pack.
  hand->SetNewPack(false);
  Shuffle();
}

void DoubleUpDealer::DealDealerCard() {
  SetAllCardsClickable(true);
  if (hand) hand->DealCard(0, false);
  // Must follow the call that enables every card, or the dealer's own card would become clickable
  // again.
  SetCardClickable(0, false);
  BeginNextDoubleUpState();
}

void DoubleUpDealer::SetPreGame() {
  cardIndexSelected = -1;
  allIndexesSelected.clear();
  ShowMarker(0, true);
}

void DoubleUpDealer::Shuffle() {
  if (hand && hand->Pack) hand->Pack->Shuffle();
}

engine::Routine DoubleUpDealer::RevealCards() {
  SetAllCardsClickable(false);
  co_await engine::Seconds(RevealStartDelay);
  const auto slots = hand ? static_cast<std::int32_t>(hand->Cards.size()) : 0;
  // Slot 0 is already face up. With five slots and slot 2 picked, this turns up 1, 3 and 4,
  // shuffling the pack before each one.
  for (std::int32_t i = 1; i < slots; ++i) {
    if (WasSelected(i)) continue;
    Shuffle();
    co_await engine::Seconds(RevealCardDelay);
    DealCard(i);
  }
  co_await engine::Seconds(RevealEndDelay);
  BeginNextDoubleUpState();
}

void DoubleUpDealer::SetPreviousGameWon(bool won) {
  previousGameWon = won;
  turnGameOffAfterLoss = false;
}

void DoubleUpDealer::DealCard(std::int32_t index) {
  if (hand) hand->DealCard(index, false);
}

void DoubleUpDealer::SetCardClickable(std::int32_t index, bool clickable) {
  if (index < 0 || index >= static_cast<std::int32_t>(_cards.size())) return;
  if (engine::Button* button = _cards[static_cast<std::size_t>(index)]) button->interactable = clickable;
}

void DoubleUpDealer::SetAllCardsClickable(bool clickable) {
  for (engine::Button* button : _cards)
    if (button) button->interactable = clickable;
}

void DoubleUpDealer::ShowMarker(std::int32_t index, bool shown) {
  if (index < 0 || index >= static_cast<std::int32_t>(_heldIcons.size())) return;
  if (engine::SceneObject* marker = _heldIcons[static_cast<std::size_t>(index)]) marker->SetActive(shown);
}

bool DoubleUpDealer::WasSelected(std::int32_t index) const {
  return std::find(allIndexesSelected.begin(), allIndexesSelected.end(), index) !=
         allIndexesSelected.end();
}

// Returns -1 for a missing hand, a slot out of range, an empty slot or a card whose ReturnToPack
// is false. HasGameWon counts a -1 on either side as a loss.
int DoubleUpDealer::RankAt(std::int32_t index) const {
  if (!hand || index < 0 || index >= static_cast<std::int32_t>(hand->Cards.size())) return -1;
  const CardPtr& card = hand->Cards[static_cast<std::size_t>(index)];
  return card && card->ReturnToPack ? static_cast<int>(card->Rank) : -1;
}
