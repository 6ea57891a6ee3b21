/*
 * Changes the bets held by the current game's cards and keeps the bonus bet in step with them. A
 * press normally writes the card bets, recomputes the bonus and then notifies, in that order, so
 * that listeners read a matching total. With an active card BetOne and BetMax presses affect that
 * card; without one they work on the whole set. HasBetChanged and currentCardIndex carry the
 * progress of overview presses until the next Pick state clears them.
 */
#include "keno/engine/keno_bet_manager.h"

#include <numeric>

#include "keno/engine/keno_game.h"
#include "keno/engine/keno_states.h"
#include "poker/round/state_manager.h"
#include "shell/log_manager.h"

namespace {

// Static, because Cards returns a reference that must stay valid when there is no game.
const std::vector<std::shared_ptr<KenoCard>>& NoCards() {
  static const std::vector<std::shared_ptr<KenoCard>> none;
  return none;
}

}  // namespace

void KenoBetManager::OnEnable() {
  instance_ = this;
  stateBegins_ = StateManager::stateBegins.Subscribe([this](State* state) { OnStateBegins(state); });
  overview_ = KenoGame::OnDisplayOverview.Subscribe([this] { ActiveCard = nullptr; });
}

void KenoBetManager::OnDisable() {
  if (instance_ == this) instance_ = nullptr;
  stateBegins_.Reset();
  overview_.Reset();
}

const std::vector<std::shared_ptr<KenoCard>>& KenoBetManager::Cards() const {
  const KenoGame* game = KenoGame::Instance();
  return game ? game->Cards : NoCards();
}

int KenoBetManager::SumOfCardBets() const {
  long long sum = 0;
  for (const auto& card : Cards()) sum += card->Bet;
  return static_cast<int>(sum);
}

int KenoBetManager::FirstCardBet() const { return Cards().empty() ? 0 : Cards().front()->Bet; }

int KenoBetManager::TotalBet() const { return SumOfCardBets() + BonusBet; }

int KenoBetManager::NumEnabledCards() const {
  int count = 0;
  for (const auto& card : Cards()) count += card->Bet > 0 ? 1 : 0;
  return count;
}

// An active card is judged alone. Otherwise the whole total counts: four cards at a maximum of 8
// need 32, and a bonus bet is part of that total.
bool KenoBetManager::IsBetMax() const {
  if (ActiveCard) return ActiveCard->Bet == maxBet;
  return TotalBet() == maxBet * static_cast<int>(Cards().size());
}

void KenoBetManager::Initialise(const std::vector<std::shared_ptr<KenoCard>>& cards) {
  for (const auto& card : cards) card->SetBet(card->Index < initialCards ? initialBet : 0, false);
  SetBonusBet();
  OnBetChanged.Raise();
  // Set after the event, so listeners running during that raise still see false.
  Initialised = true;
}

void KenoBetManager::OnDisplayCard(KenoCard* card) {
  ActiveCard = card;
  // Only a card that is not played gets a bet here; one with a bet is shown unchanged.
  if (!card || !selectDisabledCardSetsInitialBet || card->Bet != 0) return;
  card->SetBet(FirstCardBet(), true);
  SetBonusBet();
  OnBetChanged.Raise();
}

void KenoBetManager::OnStateBegins(State* state) {
  if (!dynamic_cast<State::Pick*>(state)) return;
  HasBetChanged = false;
  currentCardIndex = 0;
  for (const auto& card : Cards()) card->SetBetChanged(false);
}

void KenoBetManager::IncreaseBet(int increment) {
  if (!ActiveCard) {
    IncreaseOverviewBet(increment);
    return;
  }
  KenoCard& card = *ActiveCard;
  // The first press of a round sets 1 whatever the old bet and the increment. Later ones add and
  // wrap: with a maximum of 8, a bet of 8 plus 1 gives 9, which becomes 1.
  if (!card.HasBetChanged) {
    card.SetBet(1, true);
  } else {
    int bet = card.Bet + increment;
    if (bet > maxBet) bet = 1;
    card.SetBet(bet, true);
    if (bet == maxBet) OnMaxBet();
  }
  SetBonusBet();
  OnChangeBet();
}

void KenoBetManager::IncreaseOverviewBet(int increment) {
  const auto& cards = Cards();
  const int count = static_cast<int>(cards.size());
  auto atMaximum = [this] {
    if (!betOneResetsBetAtMax) return;
    ZeroBets();
    OnBetChanged.Raise();
  };
  if (count == 0) return;
  if (HasBetChanged && IsBetMax()) {
    atMaximum();
    return;
  }
  // The round's first press discards the old bets, then falls through to raise one card. It
  // therefore announces two changes, the zeroed bets and the new one.
  if (!HasBetChanged) {
    ZeroBets();
    HasBetChanged = true;
    OnBetChanged.Raise();
  }
  // Raises one card per press and remembers the next, looking at each card at most once. Four
  // cards at 1 with the index back at 0 become 2, 1, 1, 1.
  for (int visited = 0; visited < count; ++visited) {
    if (currentCardIndex >= count) currentCardIndex = 0;
    KenoCard& card = *cards[static_cast<std::size_t>(currentCardIndex)];
    if (card.Bet == maxBet) {
      currentCardIndex = (currentCardIndex + 1) % count;
      continue;
    }
    card.SetBet(card.Bet + increment, false);
    if (card.Bet == maxBet) OnMaxBet();
    currentCardIndex = (currentCardIndex + 1) % count;
    SetBonusBet();
    OnChangeBet();
    return;
  }
  // Reached when every card is at the maximum but IsBetMax said no, for instance because a bonus
  // bet makes the total differ from the cards' maximum.
  atMaximum();
}

void KenoBetManager::IncreaseAllBets() {
  for (const auto& card : Cards()) {
    // Cards out of play stay out. The others wrap to initialBet, not to 1: with the default
    // settings 8, 0, 2, 0 becomes 1, 0, 3, 0.
    if (card->Bet <= 0) continue;
    int bet = card->Bet + betPerCardIncrement;
    if (bet > maxBet) bet = initialBet;
    card->SetBet(bet, true);
    if (bet == maxBet) OnMaxBet();
  }
  SetBonusBet();
  HasBetChanged = true;
  OnChangeBet();
}

void KenoBetManager::BetMax() {
  if (ActiveCard) {
    ActiveCard->SetBet(maxBet, true);
  } else {
    // Cards at 0 are brought into play as well.
    for (const auto& card : Cards()) card->SetBet(maxBet, true);
    HasBetChanged = true;
  }
  SetBonusBet();
  OnChangeBet();
  OnMaxBet();
}

// Unlike IncreaseAllBets, this also raises cards at 0, and wraps to 1.
void KenoBetManager::MultiIncreaseBet(int increment) {
  for (const auto& card : Cards()) {
    int bet = card->Bet + increment;
    if (bet > maxBet) bet = 1;
    card->SetBet(bet, false);
    if (bet == maxBet) OnMaxBet();
  }
  SetBonusBet();
  OnChangeBet();
}

void KenoBetManager::MultiMaxBet() {
  for (const auto& card : Cards()) card->SetBet(maxBet, true);
  HasBetChanged = true;
  SetBonusBet();
  OnChangeBet();
  OnMaxBet();
}

void KenoBetManager::IncrementCardsBet() {
  const auto& cards = Cards();
  const KenoGame* game = KenoGame::Instance();
  const int played = game ? game->EnabledCards() : NumEnabledCards();
  if (played < static_cast<int>(cards.size())) {
    const int first = FirstCardBet();
    // The count of played cards serves as the index of the next one, which relies on the played
    // cards being at the front of the list. With bets 2, 2, 0, 0 the third card gets 2.
    cards[static_cast<std::size_t>(played)]->SetBet(first == 0 ? 1 : first, true);
    SetBonusBet();
  } else {
    // All cards are in play, so drop back to the first minimumCards; a negative setting counts as
    // 0.
    for (std::size_t i = static_cast<std::size_t>(std::max(minimumCards, 0)); i < cards.size(); ++i) {
      cards[i]->SetBet(0, false);
      SetBonusBet();
    }
  }
  SetBonusBet();
  HasBetChanged = true;
  // Raised directly and not through OnChangeBet, so the last game is not cleared here.
  OnBetChanged.Raise();
}

void KenoBetManager::ZeroBets() {
  for (const auto& card : Cards()) card->SetBet(0, false);
  BonusBet = 0;
}

void KenoBetManager::SetCardEnabled(KenoCard& card, bool enabled, int bet) {
  if (enabled)
    card.SetBet(bet, true);
  else
    card.SetBet(0, false);
  SetBonusBet();
}

void KenoBetManager::SetBonusBet() {
  switch (bonusMode) {
    // Leaves BonusBet at whatever value it has.
    case BonusBetMode::None:
      break;
    case BonusBetMode::MatchBet:
      // Doubles the total: bets of 2 and 3 give a bonus of 5 and a total of 10. MatchSingleHand
      // would add 2, for a total of 7.
      BonusBet = SumOfCardBets();
      break;
    case BonusBetMode::MatchSingleHand:
      BonusBet = FirstCardBet();
      break;
  }
}

void KenoBetManager::OnChangeBet() {
  // Cleared first, so listeners of the event see the game without its last result.
  if (KenoGame* game = KenoGame::Instance()) game->ClearLastGame();
  OnBetChanged.Raise();
}

bool KenoBetManagerWithBonusBet::IsBetMax() const {
  if (ActiveCard) return ActiveCard->Bet == maxBet;
  // The bonus counts as one more card at the maximum: four cards at 8 plus a bonus of 8 make 40,
  // which is 8 times 5.
  return TotalBet() == maxBet * (static_cast<int>(Cards().size()) + 1);
}

void KenoBetManagerWithBonusBet::OnChangeBet() {
  // Must precede the base call, whose event lets listeners read TotalBet.
  BonusBet = FirstCardBet();
  KenoBetManager::OnChangeBet();
  LogManager::Log("Keno total bet " + std::to_string(TotalBet()));
}
