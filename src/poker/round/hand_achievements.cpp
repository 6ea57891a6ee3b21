/*
 * Unlocks achievements at two points of a round, the end of the deal and the end of the game, and
 * does nothing while tracking is disabled. OnDealComplete records whether the first hand was held
 * whole, and OnGamePlayed reads that record, so the deal call has to come first in each round. The
 * record and the losing streak share one static HandState, which outlives the round. CheckGamesWon
 * does the work for each hand, using its final cards and category.
 */
#include "poker/round/hand_achievements.h"

#include <algorithm>
#include <optional>

#include "economy/achievement_manager.h"
#include "economy/achievement_tracker.h"
#include "engine/stored_settings.h"
#include "poker/core/paytable.h"
#include "poker/core/paytable_controller.h"
#include "poker/round/dealer.h"
#include "poker/round/hand.h"

namespace {

using Achievement = AchievementManager::Achievement;

struct HandState {
  bool underDogPartOne = false;
  // Counts losing hands, not rounds, so one round of several hands can raise it by more than 1; a
  // hand that ends on a category sets it back to 0.
  int losingStreak = 0;
};

HandState& State() {
  static HandState state;
  return state;
}

void Unlock(Achievement achievement) { AchievementManager::UnlockAchievement(achievement, false); }

// An empty slot holds the placeholder, which belongs to no pack.
bool IsMissing(const CardPtr& card) { return !card || !card->ReturnToPack; }

bool HasMissingCard(const std::vector<CardPtr>& cards) {
  // The empty test is needed because any_of returns false for an empty list, which would pass as
  // complete.
  return cards.empty() || std::any_of(cards.begin(), cards.end(), IsMissing);
}

int CountRank(const std::vector<CardPtr>& cards, Card::Ranks rank) {
  return static_cast<int>(std::count_if(cards.begin(), cards.end(),
                                        [rank](const CardPtr& card) { return card && card->Rank == rank; }));
}

// At most one card below Ten and every high card (the joker too) of one suit.
void CheckFourToARoyal(const std::vector<CardPtr>& cards) {
  int low = 0;
  std::optional<Card::Suits> suit;
  for (const CardPtr& card : cards) {
    if (IsMissing(card)) return;
    if (card->Rank < Card::Ten) {
      // A low card's suit is not compared: Ten, Jack, Queen and King of hearts with a Four of
      // clubs give low 1 and unlock, while two low cards give 2 and do not.
      ++low;
      continue;
    }
    if (suit && *suit != card->Suit) return;
    suit = card->Suit;
  }
  if (low <= 1) Unlock(Achievement::ToiletFlush);
}

void CheckForOffSuit(const std::vector<CardPtr>& cards) {
  // Indexed by suit value; the range test below keeps a card with a suit outside 0 to 3 from
  // writing past the array.
  bool seen[4] = {};
  for (const CardPtr& card : cards)
    if (card && card->Suit >= 0 && card->Suit < 4) seen[card->Suit] = true;
  if (seen[0] && seen[1] && seen[2] && seen[3]) Unlock(Achievement::OffSuit);
}

bool IsKickerCategory(EvalType eval) {
  switch (eval) {
    case EvalType::Four234s_A234Kicker:
    case EvalType::FourAces_234Kicker:
    case EvalType::FourTwos_AceKicker:
    case EvalType::FourAces_JQKKicker:
    case EvalType::FourJQK_JQKAKicker:
    case EvalType::Four234s_AKicker:
    case EvalType::Four234s_234Kicker:
    case EvalType::FourAces_BlackJackKicker:
    case EvalType::Four234s_BlackJackKicker:
    case EvalType::FourKind_BlackJackKicker:
    case EvalType::FiveKind_AceKicker:
      return true;
    default:
      return false;
  }
}

// Every card of the main hand held at the end of the deal; set afresh at each deal, so a
// royal flush earns the under-dog only in the round whose deal was held whole.
void CheckForUnderDog() {
  const Dealer* dealer = Dealer::_instance();
  const Hands::Hand* first = dealer && !dealer->hands.empty() ? dealer->hands.front() : nullptr;
  // all_of is true for an empty list, so without the emptiness test a hand with no cards would
  // count as held whole.
  State().underDogPartOne =
      first && !first->Cards.empty() &&
      std::all_of(first->Cards.begin(), first->Cards.end(), [](const CardPtr& card) { return card && card->Held; });
}

void CheckGamesWon(const std::vector<Hands::Hand*>& hands) {
  const Paytable* paytable = PaytableController::Active();
  for (const Hands::Hand* hand : hands) {
    // A hand without its cards ends the whole check, the losing-streak test too.
    if (!hand) return;
    const std::vector<CardPtr> cards = hand->FinalCards();
    if (HasMissingCard(cards)) return;
    const EvalType eval = hand->FinalEval();
    // Counted only after the cards prove complete; hands counted before an early return stay
    // counted.
    AchievementTracker::CountPlayedHand();
    switch (eval) {
      case EvalType::RoyalFlush:
        if (State().underDogPartOne) Unlock(Achievement::UnderDog);
        break;
      case EvalType::Flush:
        CheckFourToARoyal(cards);
        break;
      case EvalType::ThreeKind:
        if (CountRank(cards, Card::Ace) == 3) Unlock(Achievement::PocketRockets);
        if (CountRank(cards, Card::Two) == 3) Unlock(Achievement::Ducks);
        break;
      case EvalType::TwoPair:
        if (CountRank(cards, Card::Ace) == 2) Unlock(Achievement::AcesUp);
        break;
      case EvalType::JacksBetter:
        if (CountRank(cards, Card::Queen) == 2) Unlock(Achievement::PairOfQueens);
        break;
      case EvalType::None:
        CheckFourToARoyal(cards);
        Unlock(Achievement::ColdDeck);
        ++State().losingStreak;
        CheckForOffSuit(cards);
        // Skips the steps below, which would clear the streak just raised and unlock the winner's
        // achievement.
        continue;
      default:
        break;
    }
    // Tested apart from the switch, so one hand can earn both its category's achievement and this
    // one.
    if (paytable && eval == paytable->TopAward()) Unlock(Achievement::TheNuts);
    if (IsKickerCategory(eval)) Unlock(Achievement::Kicker);
    State().losingStreak = 0;
    Unlock(Achievement::OnYourAGame);
  }
  // Tested once after the last hand: ten losses in a row at the end of the list unlock it, but ten
  // losses followed by a win leave the streak at 0.
  if (State().losingStreak > 9) Unlock(Achievement::CGame);
}

}  // namespace

void HandAchievements::OnDealComplete(const std::vector<Hands::Hand*>& hands) {
  if (!AchievementTracker::Enabled()) return;
  for (const Hands::Hand* hand : hands)
    if (hand && hand->Eval == EvalType::TwoPair) Unlock(Achievement::PocketPair);
  CheckForUnderDog();
}

void HandAchievements::OnGamePlayed(const std::vector<Hands::Hand*>& hands) {
  if (!AchievementTracker::Enabled()) return;
  // A round of a hundred hands makes hundreds of counter writes: one commit, not one each.
  const engine::StoredSettings::Transaction oneCommit;
  // Both calls stay inside the lifetime of the transaction, which ends when this function returns.
  CheckGamesWon(hands);
  AchievementTracker::OnGamePlayed();
}

void HandAchievements::ResetForTests() { State() = HandState{}; }
