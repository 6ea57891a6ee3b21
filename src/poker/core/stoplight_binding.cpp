/*
 * Picks the strategy object for a paytable family, checks the hand and asks the strategy for
 * verdicts, a best hold or an expected value. One game is kept in activeStoplight: CheckHand and
 * BestHold reuse it while the family stays the same, and asking for another supported family
 * replaces it. GetEV builds a new game for each call. An unsupported family or an impossible hand
 * is logged and answered with zeros or -1, not with an exception.
 */
#include "poker/core/stoplight_binding.h"

#include <string>

#include "engine/log.h"
#include "poker/core/poker_stoplight.h"
#include "poker/core/stoplight_strategies.h"

namespace poker {

// Owns the one live strategy. Pointers from GetGame and CachedGame point into it, so they are
// valid only until the next successful GetGame or ResetForTests.
std::unique_ptr<ActiveStoplightGame> StoplightBinding::activeStoplight;

namespace {

// Five distinct codes of the strategy's deck; anything else would read outside its count tables.
bool IsDealableHand(const Stoplight& strategy, const std::array<int, 5>& cards) {
  const int deckSize = strategy.Evaluator().deckSize;
  for (std::size_t i = 0; i < cards.size(); ++i) {
    // The limit follows the strategy: code 52 is refused with a 52-card deck but accepted where
    // deckSize is 53.
    if (cards[i] < 0 || cards[i] >= deckSize) return false;
    // Comparing with earlier cards only still covers each pair once.
    for (std::size_t j = 0; j < i; ++j)
      if (cards[i] == cards[j]) return false;
  }
  return true;
}

void LogImpossibleHand(Paytable::Family family, const std::array<int, 5>& cards) {
  engine::Log::Error("Hold advice asked for an impossible hand of " +
                     Paytable::GetFamilyName(family) + ": " + std::to_string(cards[0]) + " " +
                     std::to_string(cards[1]) + " " + std::to_string(cards[2]) + " " +
                     std::to_string(cards[3]) + " " + std::to_string(cards[4]));
}

// Maps a family to a new strategy that has not been reset yet; MakeStrategy does that. A family
// without a case gives null, which callers treat as no advice, so a new strategy class has to be
// added here to be reachable.
std::unique_ptr<Stoplight> NewStrategy(Paytable::Family family) {
  switch (family) {
    case Paytable::F0SF0: return std::make_unique<F0SF0>();
    case Paytable::F0SF1: return std::make_unique<F0SF1>();
    case Paytable::F0SF2: return std::make_unique<F0SF2>();
    case Paytable::F0SF3: return std::make_unique<F0SF3>();
    case Paytable::F0SF4: return std::make_unique<F0SF4>();
    case Paytable::F0SF5: return std::make_unique<F0SF5>();
    case Paytable::F1SF0: return std::make_unique<F1SF0>();
    case Paytable::F1SF1: return std::make_unique<F1SF1>();
    case Paytable::F1SF2: return std::make_unique<F1SF2>();
    case Paytable::F2SF0: return std::make_unique<F2SF0>();
    case Paytable::F2SF1: return std::make_unique<F2SF1>();
    case Paytable::F2SF2: return std::make_unique<F2SF2>();
    case Paytable::F2SF3: return std::make_unique<F2SF3>();
    case Paytable::F2SF4: return std::make_unique<F2SF4>();
    case Paytable::F2SF5: return std::make_unique<F2SF5>();
    case Paytable::F3SF0: return std::make_unique<F3SF0>();
    case Paytable::F3SF1: return std::make_unique<F3SF1>();
    case Paytable::F3SF2: return std::make_unique<F3SF2>();
    case Paytable::F3SF3: return std::make_unique<F3SF3>();
    case Paytable::F3SF4: return std::make_unique<F3SF4>();
    case Paytable::F3SF6: return std::make_unique<F3SF6>();
    case Paytable::F3SF7: return std::make_unique<F3SF7>();
    case Paytable::F4SF0: return std::make_unique<F4SF0>();
    case Paytable::F4SF1: return std::make_unique<F4SF1>();
    case Paytable::F4SF2: return std::make_unique<F4SF2>();
    case Paytable::F4SF3: return std::make_unique<F4SF3>();
    case Paytable::F4SF4: return std::make_unique<F4SF4>();
    case Paytable::F4SF5: return std::make_unique<F4SF5>();
    case Paytable::F7SF0: return std::make_unique<F7SF0>();
    case Paytable::F7SF1: return std::make_unique<F7SF1>();
    case Paytable::F8SF0: return std::make_unique<F8SF0>();
    case Paytable::F9SF1: return std::make_unique<F9SF1>();
    case Paytable::F9SF2: return std::make_unique<F9SF2>();
    case Paytable::F9SF3: return std::make_unique<F9SF3>();
    case Paytable::F10SF0: return std::make_unique<F10SF0>();
    case Paytable::F10SF1: return std::make_unique<F10SF1>();
    case Paytable::F11SF1: return std::make_unique<F11SF1>();
    case Paytable::F12SF1: return std::make_unique<F12SF1>();
    case Paytable::F13SF1: return std::make_unique<F13SF1>();
    case Paytable::F6SF0: return std::make_unique<F6SF0>();
    case Paytable::F100SF1: return std::make_unique<F100SF1>();
    case Paytable::F104SF1: return std::make_unique<F104SF1>();
    case Paytable::F105SF3: return std::make_unique<F105SF3>();
    case Paytable::F110SF1: return std::make_unique<F110SF1>();
    case Paytable::F111SF0: return std::make_unique<F111SF0>();
    case Paytable::F112SF1: return std::make_unique<F112SF1>();
    case Paytable::F113SF1: return std::make_unique<F113SF1>();
    case Paytable::F114SF0: return std::make_unique<F114SF0>();
    case Paytable::F116SF0: return std::make_unique<F116SF0>();
    case Paytable::F181SF0: return std::make_unique<F181SF0>();
    case Paytable::F182SF1: return std::make_unique<F182SF1>();
    case Paytable::F183SF1: return std::make_unique<F183SF1>();
    case Paytable::F184SF1: return std::make_unique<F184SF1>();
    case Paytable::F187SF0: return std::make_unique<F187SF0>();
    case Paytable::F189SF1: return std::make_unique<F189SF1>();
    case Paytable::F1810SF0: return std::make_unique<F1810SF0>();
    default: return nullptr;
  }
}

}  // namespace

// The caller owns the result and activeStoplight is not touched. The strategy comes back ready for
// one holdArray call.
std::unique_ptr<Stoplight> StoplightBinding::MakeStrategy(Paytable::Family family) {
  std::unique_ptr<Stoplight> strategy = NewStrategy(family);
  // Virtual set-up cannot run inside a base constructor, so it runs here, before the first hand.
  if (strategy) strategy->ResetValues();
  return strategy;
}

// Builds a new game even when the same family is already active, which also drops the old
// bestHolds. For an unsupported family it returns before the assignment, so the earlier game stays
// active.
Stoplight* StoplightBinding::GetGame(Paytable::Family family) {
  std::unique_ptr<Stoplight> strategy = MakeStrategy(family);
  if (!strategy) {
    engine::Log::Error("No stoplight file found for family " + Paytable::GetFamilyName(family));
    return nullptr;
  }
  activeStoplight = std::make_unique<ActiveStoplightGame>();
  activeStoplight->family = family;
  activeStoplight->stoplight = std::move(strategy);
  return activeStoplight->stoplight.get();
}

// An unsupported family is never stored, so each request for one goes through GetGame and logs
// again.
Stoplight* StoplightBinding::CachedGame(Paytable::Family family) {
  return activeStoplight && activeStoplight->family == family ? activeStoplight->stoplight.get()
                                                               : GetGame(family);
}

std::array<int, kHoldPatterns> StoplightBinding::CheckHand(Paytable::Family family, int cardA,
                                                           int cardB, int cardC, int cardD,
                                                           int cardE) {
  Stoplight* strategy = CachedGame(family);
  // All zeros is no real verdict, as those run from 1 to 3, so a caller can tell a failure from an
  // answer.
  if (!strategy) return {};
  const std::array<int, 5> cards{cardA, cardB, cardC, cardD, cardE};
  if (!IsDealableHand(*strategy, cards)) {
    LogImpossibleHand(family, cards);
    return {};
  }
  // The strategy returns a reference to its own array, which the next hand refills; returning by
  // value gives the caller a copy that stays as it is. A reused strategy needs no reset here,
  // since freshHoldArray copes with a deck left short by an earlier hand.
  return strategy->freshHoldArray(cardA, cardB, cardC, cardD, cardE);
}

int StoplightBinding::BestHold(Paytable::Family family, const std::array<int, 5>& cards) {
  Stoplight* strategy = CachedGame(family);
  // Here 0 is also the valid pattern that holds nothing, so the result alone does not show a
  // failure.
  if (!strategy) return 0;
  if (!IsDealableHand(*strategy, cards)) {
    LogImpossibleHand(family, cards);
    return 0;
  }
  // bestHolds is used only where relabelling suits cannot change a category. Other strategies rate
  // the hand as dealt, and the lowest pattern with verdict 1 wins a tie.
  if (strategy->Evaluator().suitsAlike) return activeStoplight->bestHolds.BestHold(*strategy, cards);
  return PokerStoplight::GetBestHold(strategy->freshHoldArray(cards[0], cards[1], cards[2], cards[3], cards[4]));
}

double StoplightBinding::GetEV(Paytable::Family family, int cardA, int cardB, int cardC,
                               int cardD, int cardE) {
  // GetGame rather than CachedGame, because holdArray takes the five cards out of the deck and
  // needs a full one to start with. A cached strategy may already lack the cards of an earlier
  // hand. The new game stays active afterwards, so later CheckHand and BestHold calls for this
  // family use it.
  Stoplight* strategy = GetGame(family);
  if (!strategy) return -1;
  const std::array<int, 5> cards{cardA, cardB, cardC, cardD, cardE};
  if (!IsDealableHand(*strategy, cards)) {
    LogImpossibleHand(family, cards);
    return -1;
  }
  strategy->holdArray(cardA, cardB, cardC, cardD, cardE);
  // holdArray leaves the value of the best pattern in lastEV; the verdicts it returns are not
  // needed here.
  return strategy->lastEV;
}

// Asking has side effects: for a supported family that is not active, the strategy is built and
// replaces the current one. For an unsupported family an error is logged and the current one
// stays.
bool StoplightBinding::HasStoplightFile(Paytable::Family family) {
  if (activeStoplight && activeStoplight->family == family) return true;
  return GetGame(family) != nullptr;
}

// Destroys the active game, so the next request builds its strategy and bestHolds anew.
void StoplightBinding::ResetForTests() { activeStoplight.reset(); }

}  // namespace poker
