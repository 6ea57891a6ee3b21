/*
 * Plays a whole game as one chain of calls: Deal resets the hands and deals to the first,
 * QueryStoplight sets its holds, and copying, drawing, evaluating and paying follow, each step
 * calling the next. Calling a step in the middle therefore runs the rest of the game too. Deal
 * checks for hands and a paytable at the start, and the later steps rely on that check.
 */
#include "poker/core/lite_poker_dealer.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "poker/core/poker_evaluator.h"
#include "shell/log_manager.h"

namespace Lite {

namespace {

std::string HoldFlagsText(const Hand& hand) {
  std::string text;
  for (std::size_t i = 0; i < hand.Cards.size(); ++i) {
    if (i > 0) text += " | ";
    text += hand.Cards[i] && hand.Cards[i]->Held ? "True" : "False";
  }
  return text;
}

}  // namespace

void PokerDealer::Awake() { instance_ = this; }

void PokerDealer::Start() { Initialise(5); }

void PokerDealer::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

void PokerDealer::Initialise(int numHands) {
  const bool withJoker = paytable != nullptr && paytable->HasJoker();
  Hands.clear();
  Hands.resize(static_cast<std::size_t>(numHands > 0 ? numHands : 0));
  for (auto& hand : Hands) hand.Initialise(5, withJoker);
  // A new set of hands starts at a bet of 1, so any other bet has to be set after this call.
  SetBetPerHand(1);
}

void PokerDealer::SetBetPerHand(int bet) {
  for (auto& hand : Hands) hand.Bet = bet;
}

Paytable::Family PokerDealer::PaytableFamily() const {
  return paytable ? paytable->family : Paytable::F0SF0;
}

void PokerDealer::Deal(bool sorted) {
  if (Hands.empty() || paytable == nullptr) {
    LogManager::LogError("The dealer has no hands or no paytable.");
    return;
  }
  ResetHands();
  Hands.front().Deal();
  QueryStoplight(sorted);
}

void PokerDealer::ResetHands() {
  for (auto& hand : Hands) hand.Reset();
}

void PokerDealer::QueryStoplight(bool sorted) {
  Hand& main = Hands.front();
  main.HoldCards(holdChooser ? holdChooser(main.GetCardInts(), PaytableFamily()) : std::array<bool, 5>{});
  if (LogManager::KeepsInformation()) LogManager::Log("OLD Hold Pattern " + HoldFlagsText(main));
  if (sorted) {
    auto& cards = main.Cards;
    // Each held card swaps with the first slot that is not held. With b, d and e held, a b c d e
    // becomes b a c d e, then b d c a e, then b d e a c.
    for (std::size_t i = 1; i < cards.size(); ++i) {
      if (!cards[i] || !cards[i]->Held) continue;
      for (std::size_t j = 0; j < i; ++j) {
        if (!cards[j] || !cards[j]->Held) {
          std::swap(cards[i], cards[j]);
          break;
        }
      }
    }
  }
  if (LogManager::KeepsInformation()) LogManager::Log("NEW Hold Pattern " + HoldFlagsText(main));
  CopyCardsToOtherHands();
}

void PokerDealer::CopyCardsToOtherHands() {
  // The other hands take the cards that are not held as well, so Draw discards them there and no
  // hand can draw a card that was in the first deal.
  for (std::size_t i = 1; i < Hands.size(); ++i) Hands[i].DealSpecificCards(Hands.front().Cards);
  Draw();
}

void PokerDealer::Draw() {
  for (auto& hand : Hands) hand.Draw();
  Evaluate();
}

void PokerDealer::Evaluate() {
  for (auto& hand : Hands)
    hand.SetEvaluationType(PokerEvaluator::Evaluate(hand.GetCardInts(), *paytable));
  CalculateWins();
}

void PokerDealer::CalculateWins() {
  for (auto& hand : Hands) {
    // A hand without a result keeps the win of 0 that Reset gave it.
    if (hand.Evaluation == EvalType::None) continue;
    // The product is taken in 64 bits and capped, so a large bet cannot overflow the int win.
    const std::int64_t win = static_cast<std::int64_t>(hand.Bet) *
                             paytable->GetSingleCreditPayForEval(hand.Evaluation);
    hand.SetWin(static_cast<int>(std::min<std::int64_t>(win, std::numeric_limits<int>::max())));
  }
  Complete();
}

void PokerDealer::Complete() {
  if (handsDealt.HasSubscribers()) handsDealt.Raise(Hands);
}

}  // namespace Lite
