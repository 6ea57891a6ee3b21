/*
 * Runs a round of multi-hand draw poker in which four of a kind at the maximum bet earns a wheel
 * spin. DealHands deals the front hand; DrawHands then takes the hands bet in order, fills in
 * their unheld cards, evaluates them and waits out a wheel round before going on. The tutorial's
 * cards take precedence over picked ones in both phases. State is shared with the bonus manager,
 * which is told when the draw is decided and which hand won a spin, while SetWheelWins stores a
 * prize in its hand.
 */
#include "poker/games/reels/pellmire_dealer.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

#include "poker/games/reels/pellmire_bonus_manager.h"
#include "poker/games/reels/pellmire_tutorial_step.h"
#include "poker/round/game_audio.h"
#include "poker/round/pick.h"
#include "shell/audio_controller.h"

namespace {

using Rank = Card::Ranks;
using Suit = Card::Suits;

std::vector<CardPtr> Cards(std::initializer_list<std::pair<Rank, Suit>> cards) {
  std::vector<CardPtr> made;
  for (const auto& [rank, suit] : cards) made.push_back(std::make_shared<Card>(rank, suit));
  return made;
}

// Steps 1 and 3 have a fixed deal. Other steps give an empty list, which DealHands passes on to
// DealCardAt unchanged.
std::vector<CardPtr> TutorialDeal(PellmireTutorialState step) {
  switch (step) {
    case PellmireTutorialState::Step1:
      return Cards({{Card::Ace, Card::Clubs}, {Card::Eight, Card::Diamonds}, {Card::King, Card::Hearts},
                    {Card::Ace, Card::Spades}, {Card::Four, Card::Hearts}});
    case PellmireTutorialState::Step3:
      return Cards({{Card::Two, Card::Clubs}, {Card::Two, Card::Diamonds}, {Card::Two, Card::Hearts},
                    {Card::Queen, Card::Spades}, {Card::Seven, Card::Hearts}});
    default:
      return {};
  }
}

// The lists are in draw order, not by position: the first card goes to the first position that is
// not held. Step 3 has its own set; the other steps share the second one.
std::vector<CardPtr> TutorialDraw(PellmireTutorialState step, int handIndex) {
  if (step == PellmireTutorialState::Step3) {
    switch (handIndex) {
      case 0: return Cards({{Card::Six, Card::Diamonds}, {Card::Nine, Card::Clubs}, {Card::Three, Card::Spades}});
      case 1: return Cards({{Card::Seven, Card::Diamonds}, {Card::Six, Card::Clubs}, {Card::Five, Card::Spades}});
      case 2: return Cards({{Card::King, Card::Diamonds}, {Card::Queen, Card::Clubs}, {Card::Jack, Card::Spades}});
      default: return {};
    }
  }
  switch (handIndex) {
    case 0: return Cards({{Card::Four, Card::Spades}, {Card::Five, Card::Spades}});
    case 1: return Cards({{Card::Seven, Card::Diamonds}, {Card::Nine, Card::Clubs}});
    case 2: return Cards({{Card::Two, Card::Spades}});
    default: return {};
  }
}

GameAudio* Audio() { return AudioController::Get<GameAudio>(); }

}  // namespace

// Adds in 64 bits and caps at the 32-bit maximum: 2,147,483,000 with a prize of 2,000 gives
// 2,147,483,647 instead of wrapping to a negative win. Below the maximum bet a stored prize is
// ignored.
std::int32_t PellmireHand::Win() const {
  if (!PellmireBonusManager::BonusEnabled()) return baseWin;
  const std::int64_t total = static_cast<std::int64_t>(baseWin) + BonusWinnings;
  return static_cast<std::int32_t>(std::min<std::int64_t>(total, std::numeric_limits<std::int32_t>::max()));
}

// Writes the paytable part alone, so evaluating a hand again leaves its wheel prize untouched.
void PellmireHand::SetWin(std::int32_t win) { baseWin = win; }

void PellmireHand::Reset() {
  Hands::Hand::Reset();
  BonusWinnings = 0;
}

// The manager's undelivered prizes are added to the base total, so the round's total can include a
// prize before its wheel has shown it. Without a manager the base total stands, under the same cap
// as a hand's win.
std::int32_t PellmireDealer::TotalWin() const {
  const PellmireBonusManager* bonus = PellmireBonusManager::_instance();
  const std::int64_t total = static_cast<std::int64_t>(Dealer::TotalWin()) + (bonus ? bonus->UndeliveredWheelWins() : 0);
  return static_cast<std::int32_t>(std::min<std::int64_t>(total, std::numeric_limits<std::int32_t>::max()));
}

std::vector<CardPtr> PellmireDealer::DealCards() const {
  // A running tutorial decides here even when its step has no fixed deal; the picked cards are
  // then not consulted.
  if (const auto step = PellmireTutorialStep::Current()) return TutorialDeal(*step);
  if (PickAvailable()) return Pick::Pick::Instance()->GetPickedCards();
  return {};
}

std::vector<CardPtr> PellmireDealer::PicksForDraw(const Hands::Hand& hand) const {
  if (const auto step = PellmireTutorialStep::Current()) return TutorialDraw(*step, hand.Index);
  return Dealer::PicksForDraw(hand);
}

engine::Routine PellmireDealer::DealHands() {
  // Spins decided for the round before are dropped first, even if there turns out to be no hand to
  // deal.
  if (PellmireBonusManager* bonus = PellmireBonusManager::_instance()) bonus->ClearDecidedSpins();
  Hands::Hand* main = hands.empty() ? nullptr : hands.front();
  if (!main) co_return;
  // Read once before the first wait, so a tutorial step that changes during the deal cannot mix
  // two sets of cards.
  const std::vector<CardPtr> fixed = DealCards();
  co_await engine::Seconds(0.1f);
  for (int i = 0; i < static_cast<int>(main->Cards.size()); ++i) {
    co_await TimeUntilNextCard(1.0f);
    DealCardAt(*main, i, fixed);
  }
  co_await FinishDeal(*main);
}

void PellmireDealer::DisplayDealHandEval() {
  if (hands.empty() || !hands.front() || hands.front()->Win() <= 0) return;
  if (GameAudio* audio = Audio()) audio->PlayDealtWinningHand();
}

void PellmireDealer::OnDrawDecided() {
  if (PellmireBonusManager* bonus = PellmireBonusManager::_instance()) bonus->DecideSpins(*this);
}

engine::Routine PellmireDealer::DrawHands() {
  BeginDraw();
  co_await TimeUntilNextCard(1.0f);
  HandsDrawn = 0;
  // Bounded by both counts: with 3 hands bet out of 5, hands 0 to 2 are drawn.
  for (std::int32_t i = 0; i < HandsBet() && i < NumHands(); ++i) {
    Hands::Hand* hand = hands[static_cast<std::size_t>(i)];
    if (!hand) continue;
    co_await DrawOneHand(*hand);
    // Counted before the wheel is offered, so while hand 1 waits for its spin HandsDrawn reads 2.
    ++HandsDrawn;
    hand->Evaluate();
    if (hand->Win() > 0 && NumHands() > 1 && !instantDeal)
      if (GameAudio* audio = Audio()) audio->HandEvaluates(i, hand->Eval);
    PellmireBonusManager* bonus = PellmireBonusManager::_instance();
    if (bonus && PellmireBonusManager::BonusEnabled() && PellmireBonusManager::HandActivatesBonus(*hand)) {
      bonus->ActivateBonusRound(i);
      // Holds the remaining hands back until the wheel round is over. The flag must already be set
      // by ActivateBonusRound, or the draw would run straight on.
      co_await engine::Until([] { return !PellmireBonusManager::BonusRoundActive; });
    }
  }
  EndDraw();
  StateComplete();
}

engine::Routine PellmireDealer::DrawOneHand(Hands::Hand& hand) {
  _isDrawingHand = true;
  const bool decided = DrawDecided();
  // Once the draw is decided the hand already has its new cards and they are just revealed, so no
  // picks are asked for.
  const std::vector<CardPtr> picked = decided ? std::vector<CardPtr>{} : PicksForDraw(hand);
  std::size_t nextPick = 0;
  HandCardsDrawn = 0;
  for (int p = 0; p < static_cast<int>(hand.Cards.size()); ++p) {
    // Held cards count too, but cost no wait: with positions 0 to 2 held, the count goes to 3 at
    // once and then rises by one per card interval.
    ++HandCardsDrawn;
    if (KeepsCardOnDraw(hand, p)) continue;
    co_await TimeUntilNextCard(1.0f);
    if (decided)
      hand.RevealCard(p, !instantDeal);
    else
      DrawCardInto(hand, p, picked, nextPick, false);
  }
  _isDrawingHand = false;
}

// Replaces the hand's prize rather than adding to it. An index out of range, or a hand of another
// type, is ignored.
void PellmireDealer::SetWheelWins(int index, std::int32_t win) {
  if (index < 0 || index >= NumHands()) return;
  if (auto* hand = dynamic_cast<PellmireHand*>(hands[static_cast<std::size_t>(index)])) hand->BonusWinnings = win;
}

bool PellmireDealer::DoesHandTriggerBonus(const Hands::Hand& hand) const {
  return PellmireBonusManager::BonusEnabled() && PellmireBonusManager::HandActivatesBonus(hand);
}
